/*
 * Turns experience into levels for ministers, beauties and the king, all through the one loop in
 * `climbLevels`. The callers differ in the cost function they pass, in the cap, and in what they
 * do with experience left at that cap. The player's state is only read: cards come in by value and
 * go back changed, and the king's gain is returned as a `LevelGain`.
 */
#include "rules/levelling.h"

#include <algorithm>

#include "rules/acquisition.h"
#include "rules/rounding.h"

namespace palace {
namespace {

/// Buys one level after another, up to `cap`. `costOf` gives the experience needed to leave a level.
template <class CostOf>
void climbLevels(int& lv, Amount& experience, int cap, CostOf costOf) {
    // From level 3 with 250 experience and costs of 100 and then 120, this reaches level 5 with 30
    // left. A level already at the cap or above is left alone.
    while (lv < cap && experience >= costOf(lv)) {
        experience -= costOf(lv);
        ++lv;
    }
}

// The king's table holds running totals, so a level's span is the difference of two rows: totals
// of 100 and 250 give 150. From the last row on it is 0.
Amount kingLevelSpan(const Tables& tables, int level) {
    return tables.kingLv.atOrLast(level + 1).experience - tables.kingLv.atOrLast(level).experience;
}

}  // namespace

int levelCap(const Tables& tables, const PlayerState& state) {
    return tables.kingLv.atOrLast(state.king.level).ministerlvmax;
}

Amount ministerLevelCost(const Tables& tables, int star, int level) {
    return tables.ministerUpgrade.atOrLast(star).atOrLast(level);
}

Amount beautyLevelCost(const Tables& tables, int level) {
    return tables.beautyUpgrade.atOrLast(level);
}

Amount beautyNextLevelCost(const Tables& tables, int level) {
    return beautyLevelCost(tables, level + 1);
}

Minister userMinisterUpGrade(const Tables& tables, const PlayerState& state, Minister minister) {
    const int cap = levelCap(tables, state);
    // The cost table is keyed by the level being reached, hence the `lv + 1`.
    const auto costOf = [&](int lv) { return ministerLevelCost(tables, minister.starLevel, lv + 1); };
    climbLevels(minister.lv, minister.experience, cap, costOf);
    if (minister.lv >= cap) {
        // Keeps at most the cost of one more level: with a cost of 500, 800 becomes 500 and 300
        // stays 300.
        minister.experience = std::min(minister.experience, costOf(minister.lv));
        minister.lv = cap;
    }
    // Counted once a call, whether or not a level was gained.
    if (minister.starLevel >= rareStar) ++minister.breakThroughLv;
    return minister;
}

Beauty userBeautyUpGrade(const Tables& tables, const PlayerState& state, Beauty beauty) {
    if (beauty.starLevel >= rareStar) ++beauty.breakThroughLv;
    return newBeautyInfo(tables, state, std::move(beauty));
}

Beauty newBeautyInfo(const Tables& tables, const PlayerState& state, Beauty beauty) {
    const int cap = levelCap(tables, state);
    climbLevels(beauty.lv, beauty.experience, cap, [&](int lv) { return beautyNextLevelCost(tables, lv); });
    if (beauty.lv >= cap) {
        beauty.lv = cap;
        beauty.experience = 0;
    }
    return beauty;
}

Beauty getNewBeautyInfo(const Tables& tables, const PlayerState& state, BeautyKey key, Amount experience) {
    Beauty beauty = state.userBeauty.at(key);
    beauty.experience += experience;
    return newBeautyInfo(tables, state, std::move(beauty));
}

LevelGain kingUpgrade(const Tables& tables, int lv, Amount experience) {
    int reached = lv;
    // Stopping at the last row matters, as the span there is 0 and would let the loop run on.
    climbLevels(reached, experience, tables.kingLv.lastId(), [&](int level) { return kingLevelSpan(tables, level); });
    return {reached - lv, experience};
}

LevelGain caclMinisterUpgrade(const Tables& tables, const MinisterClimb& climb) {
    int reached = climb.lv;
    Amount experience = climb.experience;
    climbLevels(reached, experience, climb.levelMax,
                [&](int lv) { return ministerLevelCost(tables, climb.starLevel, lv + 1); });
    if (reached < climb.levelMax) return {reached - climb.lv, experience};
    // At the maximum the leftover is not used: the bar is reported as full whatever remained.
    return {climb.levelMax - climb.lv, ministerLevelCost(tables, climb.starLevel, reached)};
}

std::string getKingExpPercent(const Tables& tables, const PlayerState& state) {
    // At the top level the span would be 0, so the king is measured against the last step below
    // it.
    const Amount span = kingLevelSpan(tables, std::min(state.king.level, tables.kingLv.lastId() - 1));
    const double share = span > 0 ? static_cast<double>(state.king.experience) / static_cast<double>(span) : 0;
    return std::to_string(floorToAmount(share * 100)) + "%";
}

}  // namespace palace
