#pragma once

#include "base/duration.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// The court's levy: how many can be held, how they come back, and what one can yield. The client rolls the silver,
// and the server holds what it is sent against the same bounds.
namespace palace {

/// A critical levy multiplies the roll by one of these, and a forced levy by one from 5 to 9.
inline constexpr int leastCriticalMult = 2;
inline constexpr int mostCriticalMult = 3;
inline constexpr int leastForcedMult = 5;
inline constexpr int mostForcedMult = 9;

/// The most levies that can be held at the player's VIP level.
int levyMax(const Tables& tables, const PlayerState& state);

/// The forced levies of a day at the player's VIP level.
int forcedLeviesADay(const Tables& tables, const PlayerState& state);

/// The silver that science adds to every roll.
Amount scienceLevyBonus(const Tables& tables, const PlayerState& state);

/// A levy's silver before any multiplier: a whole number from `least` to `most`, both included.
struct LevyRoll {
    Amount least = 0;
    Amount most = 0;
};
LevyRoll levyRoll(const Tables& tables, const PlayerState& state);

/// The percentage to which a roll from 1 to 100 must come for a levy to be critical.
double levyCriticalChance(const Tables& tables, const PlayerState& state);

/// Whether a levy could have yielded `silver`: a roll, doubled or tripled where the chance allows a critical one.
bool isLevyYield(const Tables& tables, const PlayerState& state, Amount silver);
/// Whether a forced levy could have: a roll times 5 to 9.
bool isForcedLevyYield(const Tables& tables, const PlayerState& state, Amount silver);

/// Credits the levies whose periods ended before `now`: a period ends once more than `period` seconds have run.
/// No period runs at a full count. A count above `most` stays until the running period ends, then drops to it.
void regenerateLevies(Levy& levy, int most, Seconds period, Seconds now);

/// Takes one levy. Spent from a full count, it starts the first period.
void spendLevy(Levy& levy, int most, Seconds now);

}  // namespace palace
