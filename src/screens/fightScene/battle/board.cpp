/*
 * Lays out the fight: one head for each slot, the round counter at the side, and a layer for
 * numbers that is raised on demand. Animations find their place through slotPosition and add their
 * pictures to the board. A bar changes in two moves: setTroops stores the new troops, and
 * updateHpBar later slides the bar to them.
 */
#include "screens/fightScene/battle/board.h"

#include <fmt/format.h>

namespace palace::fightScene {

namespace {

constexpr battle::BySlot<Point> slotPositions{{{
    {90, 510},
    {240, 510},
    {390, 510},
    {90, 680},
    {240, 680},
    {390, 680},  // the player's rows
    {90, 280},
    {240, 280},
    {390, 280},
    {90, 110},
    {240, 110},
    {390, 110},  // the enemy's
    {240, 550},
    {240, 230},  // the reinforcements
}}};

constexpr double roundY = 400;
constexpr Point roundLabel{385, roundY};
/// Where the round's number starts, with one digit or two.
constexpr double oneDigitX = 455;
constexpr double twoDigitsX = 440;
constexpr double digitStep = 18;

}  // namespace

Point slotPosition(Slot slot) {
    return slotPositions[slot];
}

Board::Board(Parent parent, Game& game, const battle::FightInfo& info, Random& random)
    : View(parent, game), info_(info), random_(random) {
    addImage("image/map/fight/huihe.png", roundLabel);
    roundNumber_ = addGroup();
    showRoundNumber(1);

    const auto heads = addGroup();
    // Slots count from 1. An empty one gets a head too, so that a reinforcement can be shown there
    // later.
    for (Slot slot = 1; slot <= battle::slotCount; ++slot) {
        fighterHeads_[slot] = heads->add<FighterHead>(game);
        head(slot).setPosition(slotPosition(slot));
        if (info.fighters[slot]) head(slot).showFighter(info[slot]);
    }
}

void Board::updateHpBar(Slot slot) {
    head(slot).updateHpBar(troops_[slot], scaled(700ms));
}

Handle<EffectSprite> Board::playEffectAt(Slot slot, int effect, EffectOptions options) {
    auto sprite = Create_Sprite(game_, *this, effect, std::move(options));
    sprite->setPosition(slotPosition(slot));
    sprite->newPlay();
    return sprite;
}

void Board::loopEffectAt(Slot slot, int effect, Millis time) {
    EffectSprite& sprite = *playEffectAt(slot, effect, {.endless = true});
    // The timer belongs to the sprite that it removes, so it cannot outlive it.
    sprite.after(scaled(time), [&sprite] { sprite.remove(); });
}

// The layer is made before the heads and would lie under them if it were not brought forward.
Group& Board::raiseNumbers() {
    numbers_->toFront();
    return *numbers_;
}

void Board::showRoundNumber(int round) {
    roundNumber_->clear();
    const std::string digits = std::to_string(round);
    // Round 7 puts its digit at 455; round 12 puts the 1 at 440 and the 2 at 458.
    double x = digits.size() > 1 ? twoDigitsX : oneDigitX;
    for (const char digit : digits) {
        roundNumber_->addImage(fmt::format("image/map/fight/num3/{}.png", digit), {x, roundY});
        x += digitStep;
    }
}

}  // namespace palace::fightScene
