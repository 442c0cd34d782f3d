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

std::optional<battle::Fighter> leaderOf(const battle::FightInfo& info, battle::Side side) {
    for (const battle::Slot slot : battle::lineupSlots(side)) {
        if (info.fighters[slot]) return info.fighters[slot];
    }
    return {};
}

}  // namespace

Matchup matchupOf(const Game& game, const FinishedFight& fight, const std::string& enemyName, int enemyLevel) {
    return {.isWon = fight.isWon(),
            .own = {leaderOf(fight.info, battle::Side::Own), game.rt.RoleName, game.rt.data.king.level},
            .enemy = {leaderOf(fight.info, battle::Side::Enemy), enemyName, enemyLevel}};
}

ResultPanel::ResultPanel(Parent parent, Game& game, const Matchup& matchup, Callback onContinue)
    : View(parent, game), isWon_(matchup.isWon) {
    const auto veil = addBlocker(*this, 128);
    const auto proceed = [this, onContinue] {
        remove();
        onContinue();
    };
    if (isWon_) {
        veil->onTouch(proceed);
    } else {
        veil->onTap(proceed);
    }

    sheet_ = addGroup({0, 30});
    sheet_->addImage(isWon_ ? "image/fightScene/victorybg.png" : "image/fightScene/lossbg.png", {240, 350});
    sheet_->addImage("image/fightScene/VS.png", {240, headsY});
    addContestant(matchup.own, 130);
    addContestant(matchup.enemy, 350);
    sheet_->setAlpha(0);
    sheet_->animate({.time = 250ms, .y = 0, .alpha = 1, .easing = Easing::OutQuad});
}

void ResultPanel::addContestant(const Contestant& contestant, double x) {
    if (contestant.leader) addFighterCard(game_, *sheet_, *contestant.leader, {x, headsY});
    sheet_->addText(contestant.name, {.size = 22, .color = color::cream, .bold = true}, {x, headsY + 80});
    sheet_->addText(text(battle_texts::level) + std::to_string(contestant.level), {.size = 19}, {x, headsY + 108});
}

void ResultPanel::addPoints(TextId label, const std::string& gain) {
    const auto line = sheet_->addGroup();
    line->addText(text(label), {.color = color::cream}, {-4, 0, ReferencePoint::CenterRight});
    line->addText(gain, {.color = color::mint, .bold = true}, {4, 0, ReferencePoint::CenterLeft});
    line->place({240, pointsY, ReferencePoint::Center});
}

void ResultPanel::showDuelResult(Amount points, int piece) {
    sheet_->addImage("image/fightScene/dikuang.png", {240, pointsY});
    addPoints(battle_texts::duelPoints, fmt::format("{}+{}", isWon_ ? "" : " ", points));
    sheet_->addImage("image/common/button/juanClose.png", {428, 212});
    sheet_->addImage("image/map/fight/jixubtn.png", {240, continueY});
    if (!isWon_) return;

    sheet_->addImage("image/fightScene/xian.png", {240, 498});
    sheet_->addImage("image/fightScene/text.png", {112, prizeY});
    if (const TreasureRow* const item = tables().treasure.find(piece)) {
        newHead(game_, *sheet_, {.typeID = AwardType::Item, .sizeID = CardSize::Small, .setID = piece}, {220, prizeY});
        sheet_->addText(item->title, {.size = 22, .color = color::cream}, {276, prizeY, ReferencePoint::CenterLeft});
    }
}

void ResultPanel::showArenaWin(Amount points, int rank) {
    addPoints(battle_texts::arenaPoints, fmt::format("+{}", points));
    for (const double y : {288, 498}) sheet_->addImage("image/fightScene/xian.png", {240, y});
    sheet_->addImage("image/fightScene/textBackground.png", {240, prizeY});
    sheet_->addImage("image/fightScene/paimingtext.png", {256, prizeY, ReferencePoint::CenterRight});
    newImgNum(*sheet_, std::to_string(rank), "image/diligence/num/", 0)
        ->place({262, prizeY, ReferencePoint::CenterLeft});
}

void ResultPanel::showContinueHint() {
    sheet_->addImage("image/fightScene/dikuang.png", {240, continueY});
    sheet_->addText(text(battle_texts::tapToContinue), {.color = color::cream}, {240, continueY});
}

}  // namespace palace::fightScene
