/*
 * Builds the panel that ends a fight: a dimming blocker and, over it, a sheet with both leaders,
 * names and levels. `matchupOf` gathers what the two sides show, the constructor draws that common
 * part, and the show methods then add points, prize, rank or hint. They draw into `sheet_`, so
 * what is added after construction still slides and fades in with the rest. `isWon_` is kept
 * because the duel's rows depend on it once the constructor is done.
 */
#include "screens/fightScene/battle/result_panel.h"

#include <fmt/format.h>

#include "screens/fightScene/battle/fighter_head.h"
#include "screens/fightScene/battle/texts.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/pieces/image_number.h"

namespace palace::fightScene {

namespace {

// From the top of the screen.
constexpr double pointsY = 258;
constexpr double headsY = 366;
constexpr double prizeY = 556;
constexpr double continueY = 668;
constexpr double centerX = 240;
/// The sheet slides up by this much as it appears.
constexpr Point sheetRise{0, 30};
constexpr Point background{centerX, 350};
constexpr double ownX = 130;
constexpr double enemyX = 350;
constexpr double closeMarkX = 428;
constexpr double closeMarkY = 212;
constexpr std::array<double, 2> dividersY{288, 498};
// Under a contestant's card
constexpr double toName = 80;
constexpr double toLevel = 108;
constexpr TextStyle nameStyle{.size = 22, .color = color::cream, .bold = true};
constexpr TextStyle levelStyle{.size = 19};
// A line of points, from its middle
constexpr double pointsGap = 4;
constexpr TextStyle pointsLabelStyle{.color = color::cream};
constexpr TextStyle pointsStyle{.color = color::mint, .bold = true};
// The prize
constexpr double prizeLabelX = 112;
constexpr double prizeCardX = 220;
constexpr double prizeTitleX = 276;
constexpr double rankLabelRight = 256;
constexpr double rankX = 262;
constexpr TextStyle prizeStyle{.size = 22, .color = color::cream};
constexpr TextStyle hintStyle{.color = color::cream};
constexpr int dim = 128;

// Goes by the order of `lineupSlots`, not by health. A side with no filled slot gives an empty
// leader, and `addContestant` then leaves the card out but still writes name and level.
std::optional<battle::Fighter> leaderOf(const battle::FightInfo& info, battle::Side side) {
    for (const battle::Slot slot : battle::lineupSlots(side)) {
        if (info.fighters[slot]) return info.fighters[slot];
    }
    return {};
}

}  // namespace

Matchup matchupOf(const Game& game, const FinishedFight& fight, const std::string& enemyName, int enemyLevel) {
    // The player's own name and level are taken as they stand at this call, so a later change to
    // the game's state doesn't reach the panel.
    return {.isWon = fight.isWon(),
            .own = {leaderOf(fight.info, battle::Side::Own), game.rt.RoleName, game.rt.data.king.level},
            .enemy = {leaderOf(fight.info, battle::Side::Enemy), enemyName, enemyLevel}};
}

ResultPanel::ResultPanel(Parent parent, Game& game, const Matchup& matchup, Callback onContinue)
    : View(parent, game), isWon_(matchup.isWon) {
    const auto veil = addBlocker(*this, dim);
    // Holds `onContinue` by value, since the lambda outlives the constructor. The panel is removed
    // first, so the callback runs when it is already gone.
    const auto proceed = [this, onContinue] {
        remove();
        onContinue();
    };
    if (isWon_) {
        veil->onTouch(proceed);
    } else {
        veil->onTap(proceed);
    }

    sheet_ = addGroup(sheetRise);
    sheet_->addImage(isWon_ ? "image/fightScene/victorybg.png" : "image/fightScene/lossbg.png", background);
    sheet_->addImage("image/fightScene/VS.png", {centerX, headsY});
    addContestant(matchup.own, ownX);
    addContestant(matchup.enemy, enemyX);
    // The sheet starts transparent and 30 units low, and reaches y 0 and full opacity after 250
    // ms.
    sheet_->setAlpha(0);
    sheet_->animate({.time = 250ms, .y = 0, .alpha = 1, .easing = Easing::OutQuad});
}

void ResultPanel::addContestant(const Contestant& contestant, double x) {
    if (contestant.leader) addFighterCard(game_, *sheet_, *contestant.leader, {x, headsY});
    sheet_->addText(contestant.name, nameStyle, {x, headsY + toName});
    sheet_->addText(text(battle_texts::level) + std::to_string(contestant.level), levelStyle, {x, headsY + toLevel});
}

void ResultPanel::addPoints(TextId label, const std::string& gain) {
    // Label and gain meet at the group's origin, each 4 units away from it. The group is placed by
    // its centre once both texts are in, so the pair is centred as a whole however long either one
    // is.
    const auto line = sheet_->addGroup();
    line->addText(text(label), pointsLabelStyle, {-pointsGap, 0, ReferencePoint::CenterRight});
    line->addText(gain, pointsStyle, {pointsGap, 0, ReferencePoint::CenterLeft});
    line->place({centerX, pointsY, ReferencePoint::Center});
}

void ResultPanel::showDuelResult(Amount points, int piece) {
    sheet_->addImage("image/fightScene/dikuang.png", {centerX, pointsY});
    // With 5 points a victory reads "+5", and a defeat has a space before the sign.
    addPoints(battle_texts::duelPoints, fmt::format("{}+{}", isWon_ ? "" : " ", points));
    sheet_->addImage("image/common/button/juanClose.png", {closeMarkX, closeMarkY});
    sheet_->addImage("image/map/fight/jixubtn.png", {centerX, continueY});
    // The second divider and the prize row belong to a victory only.
    if (!isWon_) return;

    sheet_->addImage("image/fightScene/xian.png", {centerX, dividersY[1]});
    sheet_->addImage("image/fightScene/text.png", {prizeLabelX, prizeY});
    // An id that the treasure table lacks draws neither card nor title, while the prize label
    // stays.
    if (const TreasureRow* const item = tables().treasure.find(piece)) {
        newHead(game_, *sheet_, {.typeID = AwardType::Item, .sizeID = CardSize::Small, .setID = piece},
                {prizeCardX, prizeY});
        sheet_->addText(item->title, prizeStyle, {prizeTitleX, prizeY, ReferencePoint::CenterLeft});
    }
}

void ResultPanel::showArenaWin(Amount points, int rank) {
    addPoints(battle_texts::arenaPoints, fmt::format("+{}", points));
    for (const double y : dividersY) sheet_->addImage("image/fightScene/xian.png", {centerX, y});
    sheet_->addImage("image/fightScene/textBackground.png", {centerX, prizeY});
    // The label ends at x 256 and the digits start at 262, so a longer rank grows to the right,
    // away from the label.
    sheet_->addImage("image/fightScene/paimingtext.png", {rankLabelRight, prizeY, ReferencePoint::CenterRight});
    newImgNum(*sheet_, std::to_string(rank), "image/diligence/num/", 0)
        ->place({rankX, prizeY, ReferencePoint::CenterLeft});
}

void ResultPanel::showContinueHint() {
    sheet_->addImage("image/fightScene/dikuang.png", {centerX, continueY});
    sheet_->addText(text(battle_texts::tapToContinue), hintStyle, {centerX, continueY});
}

}  // namespace palace::fightScene
