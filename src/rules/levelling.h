#pragma once

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// Turning experience into levels. Nothing is stored: the caller does that once the server has confirmed.

namespace palace {

/// The highest level that ministers and beauties can have under the present king.
int levelCap(const Tables& tables, const PlayerState& state);

/// The experience that a minister of `star` stars needs to rise to `level`.
Amount ministerLevelCost(const Tables& tables, int star, int level);
/// The experience that a beauty needs to rise to `level`; past the table's end, its last entry.
Amount beautyLevelCost(const Tables& tables, int level);
/// The experience that takes a beauty from `level` to the next; past the table's end, its last entry.
Amount beautyNextLevelCost(const Tables& tables, int level);

/// Spend the experience that a duplicate card has brought. A card of four stars or more also breaks through once.
/// At the cap a minister keeps a full bar at most, and a beauty nothing.
Minister userMinisterUpGrade(const Tables& tables, const PlayerState& state, Minister minister);
Beauty userBeautyUpGrade(const Tables& tables, const PlayerState& state, Beauty beauty);

/// Spends a beauty's experience, with no break-through.
Beauty newBeautyInfo(const Tables& tables, const PlayerState& state, Beauty beauty);

/// An owned beauty as she is after gaining `experience`.
Beauty getNewBeautyInfo(const Tables& tables, const PlayerState& state, BeautyKey key, Amount experience);

struct LevelGain {
    int addLvs = 0;
    Amount experience = 0;  ///< left within the new level

    bool operator==(const LevelGain&) const = default;
};

/// At the top level the experience keeps growing.
LevelGain kingUpgrade(const Tables& tables, int lv, Amount experience);

struct MinisterClimb {
    int lv = 1;
    int levelMax = 1;
    int starLevel = 1;
    Amount experience = 0;
};

/// Levels a minister up to a maximum of the caller's choosing, where his bar is full.
LevelGain caclMinisterUpgrade(const Tables& tables, const MinisterClimb& climb);

/// The king's way through his level, such as "50%". At the top level it can pass 100.
std::string getKingExpPercent(const Tables& tables, const PlayerState& state);

}  // namespace palace
