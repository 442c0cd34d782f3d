/*
 * Shows the player's duel figures and a scrolling list of rivals, each with a challenge button,
 * and sells a new set of rivals. `drawList` rebuilds everything but the hint from the duels'
 * store, after the first load and after each refresh. A challenge goes out directly while some of
 * the day's are left, and otherwise through a `WarFlagBox`, which spends an item instead. Rivals
 * are passed on by their index in the store's list.
 */
#include "screens/activity/duels/duel_view.h"

#include <fmt/format.h>

#include "platform/widgets/scroll_view.h"
#include "rules/events/duels.h"
#include "screens/activity/duels/duel_actions.h"
#include "screens/activity/duels/texts.h"
#include "screens/activity/hub/event_views.h"
#include "screens/fightScene/battle/duel_fight.h"
#include "ui/boxes/toast.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"
#include "ui/router/router.h"

namespace palace::activity {

namespace {

using namespace duel_texts;

// The head: the hint, and the player's own figures
constexpr Point hintAt{240, 186};
constexpr Point challengesAt{36, 222};
constexpr Point winRateAt{36, 256};
constexpr Point reportsButton{404, 240};
constexpr TextStyle hintStyle{.size = 22, .color = color::willow};
constexpr FigureStyle headStyle{.label = {.size = 25, .color = color::amber},
                                .value = {.size = 25, .color = color::ivory}};
// The rivals, one under the other
constexpr Rect listArea{30, 284, 420, 420};
// Three rows take 402 of the list's 420, so from the fourth rival on the list has to scroll.
constexpr double rowStep = 134;
// This and the other row positions count from the row's own top left corner, not from the
// screen's.
constexpr Point rowCenter{210, 64};
constexpr Point portraitAt{62, 64};
constexpr Size portraitSize{84, 101};
constexpr double textX = 128;
constexpr double nameY = 30;
constexpr double levelY = 66;
constexpr double rateY = 100;
constexpr Point challengeButton{350, 64};
constexpr TextStyle nameStyle{.size = 27, .color = color::amber, .bold = true};
constexpr FigureStyle rowStyle{.label = {.size = 23, .color = color::apricot},
                               .value = {.size = 23, .color = color::willow}};
constexpr Point noRivalsAt{240, 420};
// The refresh and its price, under the list
constexpr Point refreshButton{340, 748};
constexpr Point priceBox{150, 748};
constexpr double priceX = 88;
constexpr double toPriceIngot = 18;  ///< from the end of the price's label
// Measured from the label's end like `toPriceIngot`, so the figure stands 18 beyond the ingot's
// position.
constexpr double toPriceFigure = 36;
constexpr TextStyle priceStyle{.size = 23, .color = color::apricot};
// The war-flag box
constexpr double flagBoxHeight = 300;
constexpr Point flagPicture{130, 390};
constexpr Size flagPictureSize{90, 90};
constexpr double flagTextX = 200;
constexpr double neededY = 370;
constexpr double ownedY = 410;
constexpr Point useButton{240, 490};
constexpr TextStyle flagTextStyle{.size = 25, .color = color::apricot};

}  // namespace

DuelView::DuelView(Parent parent, Game& game) : View(parent, game) {
    addText(text(hint), hintStyle, hintAt);
    // Made before `loadRivals`, which runs its callback at once when the rivals are already
    // stored; `drawList` needs the group by then.
    list_ = addGroup();
    loadRivals(game_, whileShown([this] { drawList(); }));
}

void DuelView::drawList() {
    list_->clear();
    const fightScene::DuelStore& store = fightScene::duelStore(game_);
    // Kept in a member, because `onChallengePressed` decides by it later.
    challengesLeft_ = store.getFightTimes();
    addFigure(*list_, text(challengesToday), fmt::format("{}/{}", challengesLeft_, duelChallengesADay), challengesAt,
              headStyle);
    addFigure(*list_, text(defenceWinRate), fmt::format("{}%", store.getWinRate()), winRateAt, headStyle);
    addSilentButton(*list_, ButtonImages::withOver("image/activity/button/warMail.png"), reportsButton,
                    [this] { goInto(game_, way::duelReports); });

    // Without rivals the refresh is still drawn below, so the player can ask for a new set.
    if (store.opponents().empty()) {
        list_->addText(text(noRivals), styles::heading.withColor(namedColor("topYellow")), noRivalsAt);
    } else {
        const auto rows = list_->add<ScrollView>(ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true});
        for (std::size_t index = 0; index < store.opponents().size(); ++index) {
            // The row's offset within the scrolled content: index 0 is at 0, index 2 at 268.
            addRival(rows->content(), store.opponents()[index], index, rowStep * static_cast<double>(index));
        }
    }
    // Belongs to `list_` too, so the next `clear` removes it along with the rows.
    addRefresh();
}

void DuelView::addRival(Group& list, const fightScene::DuelOpponent& rival, std::size_t index, double y) {
    const auto row = list.addGroup({0, y, ReferencePoint::TopLeft});
    row->addImage("image/smallBackGround/1.png", rowCenter);
    // A rival whose leader isn't found gets the frame without a portrait.
    if (const auto leader = rival.leader(tables())) {
        row->addImage(fmt::format("image/hanlin/image/{}-1.png", leader->imgId), portraitSize, portraitAt);
    }
    // Added after the portrait and at the same point, so that the frame lies over its edges.
    row->addImage("image/activity/moulue/quan.png", portraitAt);
    row->addText(rival.name, nameStyle, {textX, nameY, ReferencePoint::CenterLeft});
    addFigure(*row, text(level), std::to_string(rival.level), {textX, levelY}, rowStyle);
    addFigure(*row, text(rivalWinRate), fmt::format("{}%", rival.winRate), {textX, rateY}, rowStyle);
    // Captures the index and not `rival`, a reference into a list that a refresh replaces.
    addButton(game_, *row, ButtonImages::withOver("image/paiwei/button/tiaozhan.png"), challengeButton,
              [this, index] { onChallengePressed(index); });
}

void DuelView::addRefresh() {
    addButton(game_, *list_, ButtonImages::withOver("image/activity/moulue/shuaxin.png"), refreshButton,
              [this] { onRefreshPressed(); });
    list_->addImage("image/activity/other/textBox.png", priceBox);
    // The price label's end sets the places of the ingot and the figure, so a longer label pushes
    // both to the right.
    const double end = addRuns(*list_, {{text(refreshPrice), priceStyle.color}}, {priceX, priceBox.y}, priceStyle);
    list_->addImage("image/common/bigMoney.png", {end + toPriceIngot, priceBox.y});
    addRuns(*list_, {{std::to_string(duelRefreshSilver), color::ivory}}, {end + toPriceFigure, priceBox.y}, priceStyle);
}

void DuelView::onRefreshPressed() {
    // Checked here because `refreshRivals` takes the silver at once, without looking at what the
    // player has.
    if (player().king.silver < duelRefreshSilver) return prompt(game_, text(tooLittleSilver));
    // By the time this callback runs the store holds the new rivals, so drawing the list again is
    // enough.
    refreshRivals(game_, whileShown([this] { drawList(); }));
}

void DuelView::onChallengePressed(std::size_t index) {
    // Uses the count taken when the list was drawn, which is the one on screen. At 1 or more the
    // challenge comes from the day's allowance; at 0 the box asks for a flag.
    if (challengesLeft_ >= 1) return challengeRival(game_, index);
    add<WarFlagBox>(game_, index);
}

// Offers one war flag for one challenge. The flags owned are counted once, as the box is built,
// and that count decides both the figure shown and which button appears.
WarFlagBox::WarFlagBox(Parent parent, Game& game, std::size_t rival)
    : ModalBox(parent, game, {.heightCount = flagBoxHeight, .images = frames::popup}) {
    addText(text(flagTitle), styles::title, frame().titlePosition());
    addImage(fmt::format("image/treasure/prop/{}.png", item::warFlag), flagPictureSize, flagPicture);
    addText(text(flagsNeeded), flagTextStyle, {flagTextX, neededY, ReferencePoint::CenterLeft});
    const Amount owned = player().treasure.count(item::warFlag);
    addText(text(flagsOwned) + std::to_string(owned), flagTextStyle, {flagTextX, ownedY, ReferencePoint::CenterLeft});
    if (owned > 0) {
        addButton(game_, *this, ButtonImages::withOver("image/prince/button/shiyong.png"), useButton, [this, rival] {
            // The request goes out first, as this line still reads `game_` through the box. It is
            // given only the game and the index, so the fight can follow after the box has closed.
            challengeWithFlag(game_, rival);
            DisplayObject::remove();
        });
    } else {
        // The grey button can still be pressed, and then explains that there is no flag.
        addButton(game_, *this, ButtonImages::still("image/common/other/grayShiyong.png"), useButton,
                  [this] { prompt(game_, text(noFlag)); });
    }
}

}  // namespace palace::activity
