/*
 * Prices a minister's next star, checks whether he can pay it and whether the lineup can bear it,
 * and then applies it. `applyStarUp` checks nothing itself, so callers ask `canAffordStarUp`
 * first.
 */
#include "rules/hanlin/star_up.h"

#include <algorithm>

#include "rules/strength.h"

namespace palace {

bool paysWithDuplicates(const Minister& minister) {
    return minister.starLevel == 4;
}

int duplicatesNeeded(const Tables& tables, const Minister& minister) {
    return tables.ministerStar.atOrLast(minister.totalStar()).shengxing;
}

std::vector<ItemCount> starUpMaterials(int totalStar) {
    if (totalStar == 3) return {{item::starUp, 40}};
    if (totalStar == 4) return {{item::starUp, 100}, {item::greatStarUp, 20}};
    return {};
}

bool canAffordStarUp(const Tables& tables, const PlayerState& state, const Minister& minister) {
    const auto materials = starUpMaterials(minister.totalStar());
    // An empty list means no star-up from this total. It is asked before the duplicates, so it
    // also stops ministers who pay with those and never use the items listed.
    if (materials.empty()) return false;
    if (paysWithDuplicates(minister)) return minister.breakThroughLv >= duplicatesNeeded(tables, minister);
    return std::ranges::all_of(materials,
                               [&](const ItemCount& need) { return state.treasure.count(need.item) >= need.count; });
}

bool starUpPassesCommandCap(const Tables& tables, const PlayerState& state, MinisterKey key) {
    if (std::ranges::count(state.ministerBattleArray, LineupSlot{key}) == 0) return false;
    const int stars = state.userMinister.at(key).totalStar();
    // Only the difference between two star rows counts: going from 10 to 12 adds 2 to the lineup's
    // present command. Landing exactly on the cap is allowed.
    const int rise = tables.ministerStar.atOrLast(stars + 1).command - tables.ministerStar.atOrLast(stars).command;
    return ministerCommandCount(tables, state, state.ministerBattleArray) + rise > getCommandMax(tables, state);
}

void applyStarUp(const Tables& tables, PlayerState& state, MinisterKey key) {
    Minister& minister = state.userMinister.at(key);
    if (paysWithDuplicates(minister)) {
        minister.breakThroughLv -= duplicatesNeeded(tables, minister);
    } else {
        for (const ItemCount& need : starUpMaterials(minister.totalStar())) state.treasure.take(need.item, need.count);
    }
    // The star comes last, since the price above is read from the star total before the rise.
    ++minister.breakStarLevel;
}

}  // namespace palace
