/*
 * Shows the chart on which a dock's next voyage is chosen and sent. The back button and the
 * diplomacy stay in place, while `select` rebuilds the page with the list of seas and the chosen
 * sea's details. `go` checks the voyages left and the diplomacy before it sends the request. After
 * the reply the view removes itself and then tells its listener.
 */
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

// The chart's way back and the diplomacy over it
constexpr Point backButton{440, 42};
constexpr Point diplomacyCenter{240, 112};
// The list of seas down the left
constexpr Point firstSea{84, 162};
constexpr double seaStep = 51;
// The chosen sea's panel, to the right
constexpr double panelX = 308;
constexpr Point pictureCenter{panelX, 242};
constexpr Point closedNote{panelX, 520};
constexpr Point voyageHeading{202, 302};
constexpr double figuresX = 250;
constexpr std::array figuresY{279.0, 302.0, 325.0};
constexpr Point awardsHeading{panelX, 358};
constexpr Point goButton{378, 750};
constexpr Point viewButton{232, 750};
// The preview of the awards: the sure one, and two rows of two below it
constexpr int previewCells = 4;
constexpr Point sureAward{panelX, 429};
constexpr Point previewStep{117, 120};
constexpr double firstPreviewY = 541;

}  // namespace

std::string diplomacyFigure(const PlayerState& player) {
    return fmt::format("{}/{}", player.king.diplomacy, player.MaxDiplomacy);
}

SeaView::SeaView(Parent parent, Game& game, int dock, SeaListeners listeners)
    : View(parent, game), dock_(dock), listeners_(*this, std::move(listeners)) {
    addBackdrop(*this, "image/harbor/backGround/chart.jpg");
    addButton(game, *this, ButtonImages::withOver("image/fanhui.png"), backButton, [this] { remove(); });
    diplomacy_ = addText("", styles::message, diplomacyCenter);
    refreshDiplomacy();
    // The page has to exist before the first `select`, which begins by clearing it.
    page_ = addGroup();
    select(game.rt.harborSeaIndex);
}

bool SeaView::isOpen(int sea) const {
    // The level in needLv is itself enough: a sea that needs 5 is open to a king of level 5.
    return player().king.level >= seas(tables()).at(sea).needLv;
}

void SeaView::refreshDiplomacy() {
    diplomacy_->setText(text(texts::seaDiplomacy) + diplomacyFigure(player()));
}

void SeaView::select(int sea) {
    page_->clear();
    // Every number from 1 to the last id gets a row and is looked up in the table, so the ids must
    // have no gaps.
    for (int each = 1; each <= seas(tables()).lastId(); ++each) addListRow(each, each == sea);
    addDetail(sea);
}

void SeaView::addListRow(int sea, bool isSelected) {
    // Sea 1 stands at the first position, and sea 3 at 162 + 51 * 2 = 264.
    const Point center{firstSea.x, firstSea.y + seaStep * (sea - 1)};
    // The two conditions pick one of four images: "box.png" for an open sea, "box_gray2.png" for a
    // closed one that is selected. A closed sea can be selected too, to see the level it needs.
    const std::string box =
        fmt::format("image/harbor/backGround/box{}{}.png", isOpen(sea) ? "" : "_gray", isSelected ? "2" : "");
    addButton(game_, *page_, ButtonImages::still(box), center, [this, sea] { select(sea); });
    page_->addImage(fmt::format("image/harbor/seaName/{}{}.png", sea, isSelected ? "_over" : ""), center);
}

void SeaView::addDetail(int sea) {
    page_->addImage(fmt::format("image/harbor/backGround/{}.jpg", sea), pictureCenter);
    // A closed sea shows only its picture and the level it needs. Returning here also leaves out
    // the go button, and `go` relies on that, as it does not look at the level.
    if (!isOpen(sea)) {
        page_->addText(
            fmt::format("{}{}{}", text(texts::seaOpensStart), seas(tables()).at(sea).needLv, text(texts::seaOpensEnd)),
            styles::heading, closedNote);
        return;
    }
    addVoyageFigures(sea);
    addHeading(*page_, text(texts::awardsHeading), awardsHeading);
    addPreview(sea);
    addSilentButton(*page_, ButtonImages::withOver("image/harbor/button/go.png"), goButton, [this, sea] { go(sea); });
}

void SeaView::addVoyageFigures(int sea) {
    const SeaRow& row = seas(tables()).at(sea);
    page_->addText(text(texts::voyageHeading), styles::heading, voyageHeading);
    addFigure(*page_, text(texts::voyageCost), std::to_string(row.diplomacy), {figuresX, figuresY[0]}, figureStyle);
    addFigure(*page_, text(texts::voyageTime), formatTime(row.coolingTime), {figuresX, figuresY[1]}, figureStyle);
    addFigure(*page_, text(texts::voyagesMade),
              fmt::format("{}/{}", voyagesMade(player(), sea), voyagesAllowed(player(), sea)), {figuresX, figuresY[2]},
              figureStyle);
}

void SeaView::addPreview(int sea) {
    const SeaBoard* const board = findBoard(player(), sea);
    // Without a board the preview and its view button are left out, while the voyage's figures and
    // the go button remain.
    if (!board) return;
    const Handle<Group> popups{this};
    createRewardElementGroup(game_, *page_, board->front(), {.center = sureAward, .equGroup = popups, .isMust = true});
    // Ends after four cells or with the board, whichever comes first: a board of 3 rows gives two
    // cells, from rows 1 and 2.
    for (int cell = 0; cell < previewCells && cell + 1 < std::ssize(*board); ++cell) {
        // The remainder less 0.5 is -0.5 or 0.5, which puts the columns at 308 - 58.5 = 249.5 and
        // 308 + 58.5 = 366.5. The whole-number division moves cells 2 and 3 down to 541 + 120 =
        // 661.
        const Point center{panelX + previewStep.x * (cell % 2 - 0.5), firstPreviewY + previewStep.y * (cell / 2)};
        createRewardElementGroup(game_, *page_, (*board)[static_cast<std::size_t>(cell + 1)],
                                 {.center = center, .equGroup = popups});
    }
    addButton(game_, *page_, ButtonImages::withOver("image/harbor/button/view.png"), viewButton,
              [this, sea] { createSeaRewardGroup(game_, *this, sea); });
}

void SeaView::go(int sea) {
    // Checked ahead of the diplomacy, so that nobody is offered more diplomacy for a sea with no
    // voyages left.
    if (voyagesMade(player(), sea) >= voyagesAllowed(player(), sea)) return prompt(game_, text(texts::noVoyagesLeft));
    if (player().king.diplomacy < seas(tables()).at(sea).diplomacy) {
        // Added diplomacy only updates the figure here and informs the dock. The voyage is not
        // sent by itself, so the go button has to be tapped again.
        return showDiplomacyDialog(game_, *this, whileShown([this] {
                                       refreshDiplomacy();
                                       listeners_->onDiplomacyAdded();
                                   }));
    }
    game_.gMusic.playFile("music/harbor/go.mp3");
    // `onSent` is copied into the callback because the view that holds the listeners is removed
    // before it is called.
    sendVoyage(game_, dock_, sea, [view = Handle<>{this}, onSent = listeners_->onSent] {
        view->remove();
        onSent();
    });
}

}  // namespace palace::harbor
