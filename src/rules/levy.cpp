/*
 * Computes how many levies a player holds, what one may yield, and how they are spent and
 * regained. The yield checks work backwards: they take an amount of silver and ask whether some
 * multiplier brings it into the range from `levyRoll`. `regenerateLevies` and `spendLevy` share
 * `times` and `time1`, the start of the running period, and need the same `most`, which `levyMax`
 * supplies.
 */
#include "rules/levy.h"

#include <algorithm>

#include "rules/science.h"

namespace palace {

namespace {

constexpr int silverEffect = 3;
constexpr int criticalEffect = 4;
constexpr int percent = 100;

const VipRow::Levy& vipLevy(const Tables& tables, const PlayerState& state) {
    return tables.VIPmax.atOrLast(state.cost.VIPlv).levy;
}

double scienceBonus(const Tables& tables, const PlayerState& state, int effect) {
    return scienceEffect(tables, state.scienceLv).effects.at(effect);
}

/// Whether `silver` is a roll times one of the multipliers from `least` to `most`.
bool isRollTimes(const LevyRoll& roll, Amount silver, int least, int most) {
    for (int mult = least; mult <= most; ++mult) {
        // The remainder test keeps division from rounding a wrong amount into range. For rolls of
        // 100 to 120, 330 passes as 3 times 110, but 331 does not.
        if (silver % mult == 0 && silver / mult >= roll.least && silver / mult <= roll.most) return true;
    }
    return false;
}

}  // namespace

int levyMax(const Tables& tables, const PlayerState& state) {
    return vipLevy(tables, state).times + state.levy.timesMax;
}

int forcedLeviesADay(const Tables& tables, const PlayerState& state) {
    return vipLevy(tables, state).strongly;
}

Amount scienceLevyBonus(const Tables& tables, const PlayerState& state) {
    // The cast drops any fraction, so the bounds of a roll stay whole numbers.
    return static_cast<Amount>(scienceBonus(tables, state, silverEffect));
}

LevyRoll levyRoll(const Tables& tables, const PlayerState& state) {
    const auto& taxation = tables.kingLv.atOrLast(state.king.level).taxation;
    const Amount bonus = scienceLevyBonus(tables, state);
    return {taxation.min + bonus, taxation.max + bonus};
}

double levyCriticalChance(const Tables& tables, const PlayerState& state) {
    return tables.taxationBest + scienceBonus(tables, state, criticalEffect);
}

bool isLevyYield(const Tables& tables, const PlayerState& state, Amount silver) {
    const LevyRoll roll = levyRoll(tables, state);
    const double chance = levyCriticalChance(tables, state);
    // At a chance of 100 or more a plain roll is ruled out, and below 1 a critical one is; in
    // between, either will do.
    return (chance < percent && isRollTimes(roll, silver, 1, 1)) ||
           (chance >= 1 && isRollTimes(roll, silver, leastCriticalMult, mostCriticalMult));
}

bool isForcedLevyYield(const Tables& tables, const PlayerState& state, Amount silver) {
    return isRollTimes(levyRoll(tables, state), silver, leastForcedMult, mostForcedMult);
}

void regenerateLevies(Levy& levy, int most, Seconds period, Seconds now) {
    levy.times = std::max(levy.times, 0);
    // A `time1` of 0 means that no period has begun, so one starts now and nothing is credited
    // yet.
    if (levy.time1 == 0) levy.time1 = now;
    const Seconds elapsed = now - levy.time1;
    if (levy.times == most || elapsed <= period) return;

    const Seconds gained = elapsed / period;
    if (levy.times + gained > most) {
        levy.times = most;
        // Time beyond what fills the count is not saved up.
        levy.time1 = now;
    } else {
        levy.times += static_cast<int>(gained);
        // Moves on by whole periods only, which keeps the part already waited: 130 seconds at a
        // period of 60 give two levies and leave 10 seconds running.
        levy.time1 += gained * period;
    }
}

void spendLevy(Levy& levy, int most, Seconds now) {
    levy.times = std::max(levy.times - 1, 0);
    // With a maximum of 5, going from 5 to 4 starts the clock, while going from 4 to 3 leaves the
    // running period as it is.
    if (levy.times == most - 1) levy.time1 = now;
}

}  // namespace palace
