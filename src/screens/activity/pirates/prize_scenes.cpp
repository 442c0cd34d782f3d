/*
 * Builds the two list scenes behind the invasion's page: the prizes with their claim buttons, and
 * the damage ranking. PiratePrizeScene loads its data itself, works out once whether prizes can be
 * claimed and which row is the player's, and then draws the rows from that state. PirateRankScene
 * is handed a finished ranking and draws it in its constructor without a request. Both share
 * addFrame, whose back button reopens the events hub at the pirates.
 */
#include "screens/activity/pirates/prize_scenes.h"

#include "platform/widgets/scroll_view.h"
#include "rules/events/pirates.h"
#include "screens/activity/pirates/prize_card.h"
#include "screens/activity/pirates/texts.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"
#include "ui/controls.h"
#include "ui/scenes/social_scenes.h"

namespace palace::activity {

namespace {

using namespace pirate_texts;

// Both scenes
constexpr Point titleAt{240, 52};
constexpr Point backButton{440, 42};
// The prize list, one row under the other
constexpr Rect listArea{0, 110, 480, 655};
constexpr double listBottomSpace = 20;
/// A row's background is higher than the step between rows, and its picture leaves clear the foot where the next row
/// begins. On the panel above the foot, the label, the raised cards and the status or its button each have a band.
constexpr double rowStep = 169;
// Rows begin at 10, 179, 348 and so on; at a height of 175, a row reaches 6 units into the next
// one.
constexpr double firstRowY = 10;
constexpr double rowLeft = 20;
// Half of rowSize's height, so the picture's top edge meets the top of the row's group.
constexpr Point rowCenter{240, 87.5};
constexpr Size rowSize{440, 175};
constexpr Point labelAt{240, 18};
constexpr Point statusAt{240, 147};
// Cards stand at 105, 195, 285 and 375, in the order of the row's prizes; they do not wrap to a
// second line.
constexpr double firstCardX = 105;
constexpr double cardStep = 90;
constexpr double cardsY = 88;
constexpr TextStyle labelStyle{.size = 28, .color = color::amber, .bold = true};
constexpr TextStyle statusStyle{.size = 28, .color = color::apricot, .bold = true};
// The ranking: the own line, the column heads and the list
constexpr Point panelAt{240, 450};
constexpr Point ownPlaceAt{60, 140};
constexpr Point ownDamageAt{270, 140};
constexpr FigureStyle ownStyle{.label = {.size = 26, .color = color::amber, .bold = true},
                               .value = {.size = 26, .color = color::ivory, .bold = true}};
constexpr double headerY = 192;
// The heads are placed on the screen but the lines inside rankArea, which begins at x = 40. The
// columns meet because 52 + 40 = 92, 120 + 40 = 160 and 270 + 40 = 310; move a head and its line
// position together.
constexpr double placeX = 92;
constexpr double nameX = 160;
constexpr double damageX = 310;
constexpr TextStyle headerStyle{.size = 28, .color = color::lemon, .bold = true};
constexpr Rect rankArea{40, 216, 400, 520};
constexpr double rankBottomSpace = 20;
// Leaves 3 units between lines that are 38 high.
constexpr double lineStep = 41;
constexpr Point lineCenter{200, 21};
constexpr Size lineSize{396, 38};
constexpr Point linePlaceAt{52, 21};
constexpr Place lineNameAt{120, 21, ReferencePoint::CenterLeft};
constexpr Place lineDamageAt{270, 21, ReferencePoint::CenterLeft};
constexpr TextStyle placeStyle{.size = 28, .bold = true};
constexpr TextStyle lineStyle{.size = 25, .bold = true};

void addFrame(Game& game, Screen& screen, std::string_view title) {
    addBackdrop(screen, "image/activity/wokou/other/list_bg.jpg");
    screen.addImage(title, titleAt);
    addButton(game, screen, ButtonImages::withOver("image/fanhui.png"), backButton,
              [&game] { gotoScene(game, palace::scene::activities, {.opens = Activity::Pirates}); });
}

/// The colour that tells a place of the ranking, light enough to read on the dark row.
Color placeColor(int place) {
    switch (place) {
        case 1: return color::vermilion;
        case 2: return color::willow;
        case 3: return color::turquoise;
        default: return color::apricot;
    }
}

}  // namespace

// Nothing but the frame is drawn until the prizes arrive. The invasion record is kept for its
// start and end times, which createPrizeList needs then.
PiratePrizeScene::PiratePrizeScene(Parent parent, Game& game, InvasionInfo invasion)
    : Screen(parent, game), invasion_(std::move(invasion)) {
    addFrame(game_, *this, "image/activity/wokou/other/prize_title.png");
    loadPrizes(game_, whileShown([this](const PrizeInfo& info) { createPrizeList(info); }));
}

// The order matters: labelOf reads info_, and createRowFunc reads timeup_ and rankRow_, so all
// three must be set before the first row is drawn.
void PiratePrizeScene::createPrizeList(const PrizeInfo& info) {
    info_ = info;
    const Calendar& calendar = game_.platform.calendar();
    // Judged once, when the reply arrives, so a list that is already open does not change as the
    // clock runs on. A time that cannot be read counts as 0.
    timeup_ = prizesClaimable(info.IsKilled, calendar.timeToNum(invasion_.star_time).value_or(0),
                              calendar.timeToNum(invasion_.end_time).value_or(0), game_.serverNow());
    std::vector<PlaceBand> bands;
    // Skips index 0, the place of the kill prize, so that only rank bands are searched for the
    // player's rank. Rewards of a kill row, 1-1 and 2-10 give the bands 1-1 and 2-10; an empty
    // list gives none.
    for (std::size_t index = 1; index < info.Rewards.size(); ++index) {
        bands.push_back({info.Rewards[index].first, info.Rewards[index].last});
    }
    rankRow_ = bandRowOf(bands, info.RoleRank);
    const auto list = add<ScrollView>(
        ScrollViewOptions{.area = listArea, .horizontalScrollDisabled = true, .bottomPadding = listBottomSpace});
    // `order` holds indexes into info.Rewards. The position in `order` sets a row's height on the
    // list, while the index itself decides its label, prizes and claim state, so the two must not
    // be swapped.
    const std::vector<std::size_t> order = prizeListOrder(info.Rewards.size(), rankRow_, info.IsKiller == 1, timeup_);
    for (std::size_t place = 0; place < order.size(); ++place) {
        createRowFunc(list->content(), info, order[place], firstRowY + rowStep * static_cast<double>(place));
    }
}

// The tests run from the special to the general. A band 1-1 is worded as a single place, even if
// it is the last row; a last band 51-100 shows just 51 with the "and below" text; a band 4-10
// before it shows "4-10" and the ending.
std::string PiratePrizeScene::labelOf(std::size_t index) const {
    const PrizeListRow& row = info_.Rewards[index];
    if (row.isKill) return text(killPrize);
    if (row.first == row.last) return text(placeStart) + std::to_string(row.first) + text(placeEnd);
    if (index + 1 == info_.Rewards.size()) return std::to_string(row.first) + text(placesAndBelow);
    return std::to_string(row.first) + "-" + std::to_string(row.last) + text(placesEnd);
}

void PiratePrizeScene::createRowFunc(Group& list, const PrizeInfo& info, std::size_t index, double y) {
    const PrizeListRow& prize = info.Rewards[index];
    const auto row = list.addGroup({rowLeft, y, ReferencePoint::TopLeft});
    row->addImage("image/activity/wokou/other/prize_row.png", rowSize, rowCenter);
    row->addText(labelOf(index), labelStyle, labelAt);
    // The status text, the claimed mark and the button share one spot. The text is the starting
    // state, and the code below hides it when one of the other two takes over.
    const auto status = row->addText(text(claimAfterwards), statusStyle, statusAt);
    for (std::size_t card = 0; card < prize.prizes.size(); ++card) {
        createPrizeCard(game_, *row, prize.prizes[card], text(prizeItemCount),
                        {firstCardX + cardStep * static_cast<double>(card), cardsY});
    }
    const auto claimed = row->addImage("image/recharge/yilingqu.png", statusAt);
    claimed->setVisible(false);
    const bool isKillRow = index == 0 && prize.isKill;
    // An empty rankRow_ equals no index, and a RoleRank of 0 means unranked, so neither case marks
    // a row as the player's.
    const bool isRankRow = rankRow_ == index && info.RoleRank != 0;
    const bool isClaimed =
        timeup_ && ((isRankRow && info.IsReceive == 1) || (isKillRow && info.IsKiller == 1 && info.IsReceiveKill == 1));
    if (isClaimed) {
        status->setVisible(false);
        claimed->setVisible(true);
    }
    // Claimed and offered exclude each other for a prize, as its receive flag must be 1 for the
    // one and 0 for the other. A row that is neither keeps the status text and gets no button.
    const bool offersKill = timeup_ && isKillRow && info.IsKiller == 1 && info.IsReceiveKill == 0;
    const bool offersRank = timeup_ && isRankRow && info.IsReceive == 0;
    if (!offersKill && !offersRank) return;
    status->setVisible(false);
    const Handle<Image> mark = claimed;
    // The tap handler has to name the button before addButton has returned it, so the handle sits
    // in shared storage that is filled by the assignment. The reply's callback holds its own
    // copies of `button` and `mark`, which is why it can remove the button.
    const auto button = std::make_shared<Handle<Button>>();
    *button = addButton(game_, *row, ButtonImages::withOver("image/activity/wokou/button/row_claim.png"), statusAt,
                        [this, kind = offersKill ? 0 : 1, mark, button] {
                            claimPrize(game_, kind, whileShown([this, mark, button](const ClaimedPrize& claim) {
                                           // A claim without cards skips the reveal, but the
                                           // button still gives way to the mark, so the prize is
                                           // not offered twice on this page.
                                           if (!claim.cards.empty()) bounceOff(game_, claim.cards);
                                           button->remove();
                                           mark->setVisible(true);
                                       }));
                        });
}

PirateRankScene::PirateRankScene(Parent parent, Game& game, RankInfo ranking) : Screen(parent, game) {
    addFrame(game_, *this, "image/activity/wokou/other/rank_title.png");
    addImage("image/activity/wokou/other/rank_panel.png", panelAt);
    // A rank of 0 stands for no place and is shown as a word.
    addFigure(*this, text(ownPlace), ranking.playerRank == 0 ? text(unranked) : std::to_string(ranking.playerRank),
              ownPlaceAt, ownStyle);
    addFigure(*this, text(ownDamage), std::to_string(ranking.damageValues), ownDamageAt, ownStyle);
    addText(text(placeColumn), headerStyle, {placeX, headerY});
    addText(text(nameColumn), headerStyle, {nameX, headerY, ReferencePoint::CenterLeft});
    addText(text(damageColumn), headerStyle, {damageX, headerY, ReferencePoint::CenterLeft});

    const auto list = add<ScrollView>(
        ScrollViewOptions{.area = rankArea, .horizontalScrollDisabled = true, .bottomPadding = rankBottomSpace});
    double y = 0;
    for (const std::optional<RankRow>& row : ranking.BattleRank) {
        // Since y grows only after a drawn line, an empty row leaves no gap: for a first row, an
        // empty one and a third, the lines stand at 0 and 41.
        if (!row) continue;
        const auto line = list->content().addGroup({0, y, ReferencePoint::TopLeft});
        const Color color = placeColor(row->place);
        line->addImage("image/mainScene/rank/infoFrame.png", lineSize, lineCenter);
        line->addText(std::to_string(row->place), placeStyle.withColor(color), linePlaceAt);
        line->addText(row->name, lineStyle.withColor(color), lineNameAt);
        line->addText(row->damage, lineStyle.withColor(color), lineDamageAt);
        y += lineStep;
    }
}

}  // namespace palace::activity
