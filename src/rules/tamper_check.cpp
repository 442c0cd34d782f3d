/*
 * Compares owned levels with the largest ministerlvmax of all kingLv rows, not with the limit at
 * the player's own level. Beauties share the ministers' limit.
 */
#include "rules/tamper_check.h"

#include <algorithm>

namespace palace {

bool isTampered(const Tables& tables, const PlayerState& state) {
    int highest = 1;
    for (const KingLevelRow& row : tables.kingLv) highest = std::max(highest, row.ministerlvmax);

    const auto outOfRange = [highest](const auto& owned) { return owned.second.lv < 1 || owned.second.lv > highest; };
    return std::ranges::any_of(state.userMinister, outOfRange) || std::ranges::any_of(state.userBeauty, outOfRange);
}

}  // namespace palace
