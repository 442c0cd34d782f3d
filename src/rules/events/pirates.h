#pragma once

#include <cstddef>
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

/// A damage-rank band of the prize list: the places from `first` to `last`.
struct PlaceBand {
    int first = 0;
    int last = 0;
};

/// Whether the prizes can be claimed: once the boss is dead, and at any time outside the running window.
[[nodiscard]] bool prizesClaimable(int isKilled, Seconds start, Seconds end, Seconds now);

/// The row of the prize list, counted with the kill prize as row 0 and `bands` from row 1, that holds `place`.
/// Nothing for the unranked, and for a place that no band holds.
[[nodiscard]] std::optional<std::size_t> bandRowOf(const std::vector<PlaceBand>& bands, int place);

/// The order in which the prize list shows its `rowCount` rows: once claimable, the player's own rows come first, the
/// kill row when the player killed the boss, then the rank's row, then the rows that stood above it. Without a rank's
/// row nothing moves.
[[nodiscard]] std::vector<std::size_t> prizeListOrder(std::size_t rowCount, std::optional<std::size_t> rankRow,
                                                      bool isKiller, bool claimable);

/// Seconds until the next blow after one struck at `struck`: the server's cooldown plus 7, and 0 once over or before
/// the first blow.
[[nodiscard]] Seconds reliveSecondsLeft(Seconds reliveTime, std::optional<Seconds> struck, Seconds now);

}  // namespace palace
