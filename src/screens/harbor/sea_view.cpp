#include "screens/harbor/sea_view.h"

#include <fmt/format.h>

#include "rules/harbor/voyages.h"
#include "screens/harbor/dialogs.h"
#include "screens/harbor/harbor_actions.h"
#include "screens/harbor/reward_board.h"
#include "screens/harbor/texts.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/time_text.h"

namespace palace::harbor {

namespace {

constexpr double panelX = 308;
constexpr int previewCells = 4;

}  // namespace

std::string diplomacyFigure(const PlayerState& player) {
    return fmt::format("{}/{}", player.king.diplomacy, player.MaxDiplomacy);
}

SeaView::SeaView(Parent parent, Game& game, int dock, SeaListeners listeners)
    : View(parent, game), dock_(dock), listeners_(*this, std::move(listeners)) {
    addBackdrop(*this, "image/harbor/backGround/chart.jpg");
    addButton(game, *this, "image/fanhui.png", {440, 42}, [this] { remove(); });
    diplomacy_ = addText("", styles::message, {240, 112});
    refreshDiplomacy();
    page_ = addGroup();
    select(game.rt.harborSeaIndex);
}

bool SeaView::isOpen(int sea) const {
    return player().king.level >= seas(tables()).at(sea).needLv;
}

void SeaView::refreshDiplomacy() {
    diplomacy_->setText(text(texts::seaDiplomacy) + diplomacyFigure(player()));
}

void SeaView::select(int sea) {
    page_->clear();
    for (int each = 1; each <= seas(tables()).lastId(); ++each) addListRow(each, each == sea);
    addDetail(sea);
}

void SeaView::addListRow(int sea, bool isSelected) {
    const Point center{84, 162 + 51 * (sea - 1)};
    const std::string box =
        fmt::format("image/harbor/backGround/box{}{}.png", isOpen(sea) ? "" : "_gray", isSelected ? "2" : "");
    addButton(game_, *page_, ButtonImages::still(box), center, [this, sea] { select(sea); });
    page_->addImage(fmt::format("image/harbor/seaName/{}{}.png", sea, isSelected ? "_over" : ""), center);
}

void SeaView::addDetail(int sea) {
    page_->addImage(fmt::format("image/harbor/backGround/{}.jpg", sea), {panelX, 242});
    if (!isOpen(sea)) {
        page_->addText(
            fmt::format("{}{}{}", text(texts::seaOpensStart), seas(tables()).at(sea).needLv, text(texts::seaOpensEnd)),
            styles::heading, {panelX, 520});
        return;
    }
    addVoyageFigures(sea);
    addHeading(*page_, text(texts::awardsHeading), {panelX, 358});
    addPreview(sea);
    addSilentButton(*page_, "image/harbor/button/go.png", {378, 750}, [this, sea] { go(sea); });
}

void SeaView::addVoyageFigures(int sea) {
    constexpr double left = 250;
    const SeaRow& row = seas(tables()).at(sea);
    page_->addText(text(texts::voyageHeading), styles::heading, {202, 302});
    addFigure(*page_, text(texts::voyageCost), std::to_string(row.diplomacy), {left, 279}, figureStyle);
    addFigure(*page_, text(texts::voyageTime), formatTime(row.coolingTime), {left, 302}, figureStyle);
    addFigure(*page_, text(texts::voyagesMade),
              fmt::format("{}/{}", voyagesMade(player(), sea), voyagesAllowed(player(), sea)), {left, 325},
              figureStyle);
}

void SeaView::addPreview(int sea) {
    const SeaBoard* const board = findBoard(player(), sea);
    if (!board) return;
    const Handle<Group> popups{this};
    createRewardElementGroup(game_, *page_, board->front(),
                             {.center = {panelX, 429}, .equGroup = popups, .isMust = true});
    for (int cell = 0; cell < previewCells && cell + 1 < std::ssize(*board); ++cell) {
        const Point center{panelX + 117 * (cell % 2 - 0.5), 541 + 120 * (cell / 2)};
        createRewardElementGroup(game_, *page_, (*board)[static_cast<std::size_t>(cell + 1)],
                                 {.center = center, .equGroup = popups});
    }
    addButton(game_, *page_, "image/harbor/button/view.png", {232, 750},
              [this, sea] { createSeaRewardGroup(game_, *this, sea); });
}

void SeaView::go(int sea) {
    if (voyagesMade(player(), sea) >= voyagesAllowed(player(), sea)) return prompt(game_, text(texts::noVoyagesLeft));
    if (player().king.diplomacy < seas(tables()).at(sea).diplomacy) {
        return showDiplomacyDialog(game_, *this, whileShown([this] {
                                       refreshDiplomacy();
                                       listeners_->onDiplomacyAdded();
                                   }));
    }
    game_.gMusic.playFile("music/harbor/go.mp3");
    sendVoyage(game_, dock_, sea, [view = Handle<>{this}, onSent = listeners_->onSent] {
        view->remove();
        onSent();
    });
}

}  // namespace palace::harbor
