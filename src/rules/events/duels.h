#pragma once

#include "rules/ids.h"

namespace palace {

/// The challenges of a day, against which the count left is shown.
inline constexpr int duelChallengesADay = 10;
/// The silver that a new set of rivals costs.
inline constexpr Amount duelRefreshSilver = 1000;

}  // namespace palace
