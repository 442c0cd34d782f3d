/*
 * Answers read-only questions about a player's cards, palaces, gems and campaign progress. Most
 * functions make one pass over a collection in the state or the tables and change nothing;
 * `sortGem` reorders its own copy. The two ability functions share the formula in `abilityAt`, and
 * the campaign count over several maps relies on the one for a single map.
 */
#include "rules/lookups.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "rules/acquisition.h"
#include "rules/rounding.h"

namespace palace {
namespace {

template <class Cards>
int countRare(const Cards& cards) {
    return static_cast<int>(
        std::ranges::count_if(cards, [](const auto& owned) { return owned.second.starLevel >= rareStar; }));
}

Amount abilityAt(const Tables& tables, double base, const MarchingChild& child) {
    // Level 1 adds nothing: a base of 50 with an `attAdd` of 2.5 comes to 55 at level 3, before
    // rounding.
    return floorToAmount(base + tables.childrenAttType.atOrLast(child.starLv).attAdd * (child.lv - 1.0));
}

}  // namespace

int getSeatIndex(const PlayerState& state, int palaceId) {
    int occupied = 0;
    for (const Palace& palace : state.palaceList) {
        // Empty palaces take no seat number: with beauties in palaces 1 and 3, palace 3 has seat
        // 2. For a palace that is empty or not in the list, the loop runs out and the result is
        // the number of occupied ones.
        if (!palace.beauty) continue;
        ++occupied;
        if (palace.position == palaceId) break;
    }
    return occupied;
}

int concubineCount(const PlayerState& state) {
    return static_cast<int>(
        std::ranges::count_if(state.palaceList, [](const Palace& palace) { return palace.beauty.has_value(); }));
}

std::vector<OwnedGem> sortGem(std::vector<OwnedGem> gems) {
    // Worn gems come first, then higher levels. The number of extra attributes counts among worn
    // gems only; loose gems of one level keep their incoming order.
    std::ranges::stable_sort(gems, std::greater{}, [](const OwnedGem& owned) {
        const Gem& gem = owned.second;
        return std::tuple{gem.wearer.has_value(), gem.level, gem.wearer ? gem.additiveAtt.size() : 0};
    });
    return gems;
}

std::vector<MinisterKey> workMinisterCount(const PlayerState& state) {
    std::vector<MinisterKey> keys;
    for (const LineupSlot& slot : state.ministerBattleArray) {
        if (slot) keys.push_back(*slot);
    }
    return keys;
}

std::optional<MinisterKey> getPalyerMaxLvMinisterId(const PlayerState& state) {
    std::vector<MinisterKey> keys = workMinisterCount(state);
    // Drops lineup keys without an owned minister, for which `at` below would throw. The empty
    // test has to follow, as `max` needs at least one element.
    std::erase_if(keys, [&](MinisterKey key) { return !state.userMinister.contains(key); });
    if (keys.empty()) return std::nullopt;
    return std::ranges::max(keys, {}, [&](MinisterKey key) {
        const Minister& minister = state.userMinister.at(key);
        // Stars decide first, and level plus break-throughs only between equals: level 40 with 3
        // counts as 43. On a full tie the earlier slot wins.
        return std::pair{minister.totalStar(), Amount{minister.lv} + minister.breakThroughLv};
    });
}

BlessingKind checkBlessingBuffFunc(const PlayerState& state, Seconds now) {
    // The big blessing hides a small one that is in force at the same time.
    if (state.blessingBuff.buff_big.inForce(now)) return BlessingKind::Big;
    return state.blessingBuff.buff_small.inForce(now) ? BlessingKind::Small : BlessingKind::None;
}

int getBeautyCardsMax(const Tables& tables) {
    return tables.beautyCountMax;
}

int getMinesterCardsMax(const Tables& tables) {
    return tables.ministerCountMax;
}

int getChildrenCardsMax(const Tables& tables, const PlayerState& state) {
    return tables.children.numberMax + getCivilizationEffectValue("prince", 2) +
           tables.VIPmax.atOrLast(state.cost.VIPlv).prince;
}

int getMinisterHighStartCount(const PlayerState& state) {
    return countRare(state.userMinister);
}

int getBeautyHighStartCount(const PlayerState& state) {
    return countRare(state.userBeauty);
}

int getGuangkaCount(const StrongholdsByChapter& chapters, CampaignProgress progress) {
    int cleared = 0;
    int chapter = 1;
    for (const int strongholds : chapters) {
        // The present stronghold is not cleared yet, hence the 1 taken off. With chapters of 10,
        // 12 and 8, chapter 3 at stronghold 5 gives 10 + 12 + 4 = 26. Beyond the last chapter,
        // `stronghold` is ignored and the full total is returned.
        if (chapter++ >= progress.chapter) return cleared + progress.stronghold - 1;
        cleared += strongholds;
    }
    return cleared;
}

int getGuangkaCount(const std::vector<StrongholdsByChapter>& maps, int fightmap, CampaignProgress progress) {
    int cleared = 0;
    int map = 1;
    for (const StrongholdsByChapter& fights : maps) {
        // Maps before the present one count in full, and `progress` applies to this map alone.
        if (map++ >= fightmap) return cleared + getGuangkaCount(fights, progress);
        cleared += std::reduce(fights.begin(), fights.end());
    }
    return cleared;
}

Amount getPrinceAtt(const Tables& tables, const Child& child, int lv) {
    // Uses the child's own `att` as the base, but the level passed in, so a level other than the
    // present one can be asked for.
    return abilityAt(tables, child.att, {child.starLv, lv});
}

Amount getTuChunAttribution(const Tables& tables, const std::vector<MarchingChild>& party) {
    Amount sum = 0;
    for (const MarchingChild& child : party) {
        // The base here comes from the star's table row. Each child is rounded before adding, so
        // rounding just the sum could give a different total.
        sum += abilityAt(tables, tables.childrenAttType.atOrLast(child.starLv).att, child);
    }
    return sum;
}

}  // namespace palace
