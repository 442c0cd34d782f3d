#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/duration.h"

namespace palace {

/// What the invasion's front page shows.
enum class InvasionStage {
    Open,        ///< the window runs and the boss lives: the way into the battlefield
    NotStarted,  ///< a countdown to the start
    Over,        ///< the boss is dead or the window has closed
    Neither,     ///< the window runs, but the server has closed the fight
};

/// `IsKilled` as the server sends it: 0 the boss lives, 1 it is dead, 2 the fight is over without a strike.
inline constexpr int bossAlive = 0;
inline constexpr int bossKilled = 1;
inline constexpr int fightClosed = 2;

/// The lowest king level of the battlefield when the server names none.
inline constexpr int defaultPirateGrade = 20;

[[nodiscard]] InvasionStage invasionStage(Seconds start, Seconds end, Seconds now, int isKilled);

/// The boss's remaining health as the bars show it: never quite empty, and a sliver stays readable.
/// Nothing (an absent or unreadable value) counts as full.
[[nodiscard]] double shownBossHealth(std::optional<double> percent);

}  // namespace palace
