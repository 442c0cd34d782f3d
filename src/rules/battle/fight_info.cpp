/*
 * Reads from a side's science what it adds in a fight, and tells when a lineup has nobody left
 * standing.
 */
#include "rules/battle/fight_info.h"

#include <algorithm>

namespace palace::battle {
namespace {

constexpr int damageCutEffect = 5;
constexpr int consortChanceEffect = 6;

}  // namespace

double valueOrZero(const Table<double>& values, int id) {
    return values.contains(id) ? values.at(id) : 0;
}

double Support::scienceDamageCut() const {
    return valueOrZero(science.effects, damageCutEffect);
}

double Support::consortChanceAdd() const {
    return valueOrZero(science.effects, consortChanceEffect);
}

double Support::skillChanceAdd(int skillId) const {
    return valueOrZero(science.skills, skillId);
}

// An empty slot is not alive, so a lineup without any fighter is beaten from the start.
bool FightInfo::isBeaten(Side side) const {
    return std::ranges::none_of(lineupSlots(side), [this](Slot slot) { return isAlive(slot); });
}

}  // namespace palace::battle
