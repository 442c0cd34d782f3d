/*
 * Sums up a finished fight for the next one: the enemy's remaining troops after a loss, the own
 * side's remaining share after a win.
 */
#include "rules/battle/conquest.h"

namespace palace::battle {
namespace {

ConquestOutcome afterLoss(const FightInfo& info) {
    std::array<double, lineupSize> troops{};
    std::ranges::transform(lineupSlots(Side::Enemy), troops.begin(),
                           [&](Slot slot) { return info.fighters[slot] ? info[slot].troops() : 0; });
    return {.result = Result::Lost, .enemyTroops = troops};
}

ConquestOutcome afterWin(const FightInfo& info) {
    double left = 0;
    double full = 0;
    bool hasFallen = false;
    for (const Slot slot : lineupSlots(Side::Own)) {
        if (!info.fighters[slot]) continue;
        // Troops below zero count as none: 500 of 1000 beside -200 of 1000 gives 500 / 2000 =
        // 0.25.
        left += std::max(info[slot].troops(), 0.0);
        full += info[slot].fullTroops();
        hasFallen = hasFallen || !info.isAlive(slot);
    }
    // A lineup without troops gives 0 instead of a division by zero.
    return {.result = Result::Won, .troopsRatio = full > 0 ? left / full : 0, .hasFallen = hasFallen};
}

}  // namespace

ConquestOutcome conquestOutcome(const FightInfo& info, Result result) {
    return result == Result::Won ? afterWin(info) : afterLoss(info);
}

}  // namespace palace::battle
