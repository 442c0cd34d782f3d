#pragma once

#include "base/random.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// A worship in the rankings: the client draws the gain and sends it, and the server holds it to the same tables.
namespace palace {

/// The two rankings that a player may worship in, numbered as `WorshipType` is.
enum class RankTab { Power = 1, Battles = 2 };
inline constexpr int rankTabs = 2;

struct WorshipGain {
    Amount silver = 0;
    int power = 0;  ///< stamina

    bool operator==(const WorshipGain&) const = default;
};

/// A levy's silver at the emperor's level, times one of the multipliers and rounded down, and one stamina amount.
WorshipGain drawWorship(const Tables& tables, int kingLevel, Random& random);

/// Whether `drawWorship` could have given `gain`.
bool isWorshipGain(const Tables& tables, int kingLevel, const WorshipGain& gain);

/// Adds the gain, with no cap on either.
void applyWorship(PlayerState& state, const WorshipGain& gain);

/// The strongholds of the ordinary campaign that the player has beaten, the figure of the battles' ranking.
Amount battlesWon(const Tables& tables, const PlayerState& state);

}  // namespace palace
