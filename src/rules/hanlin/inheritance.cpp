/*
 * Works out what a minister becomes when fed items and spare ministers, and removes ministers from
 * the state. A feed starts with `beginInheritance`, which copies the heir's level and experience;
 * `feedItem` and `feedMinister` note what is used and pass its worth to `gainExperience`. These
 * take the player state as const, so the plan changes only the `Inheritance`.
 */
#include "rules/hanlin/inheritance.h"

#include <algorithm>
#include <cmath>

#include "rules/contributions.h"
#include "rules/levelling.h"

namespace palace {

int gainExperience(const Tables& tables, const PlayerState& state, Inheritance& inheritance, Amount experience) {
    const int before = inheritance.inheritLv;
    inheritance.inheritExp += experience;
    // The bar is asked for anew on each pass because its size depends on the level just reached.
    // With bars of 100 and a cap of 10, level 9 with 50 experience fed 200 goes to level 10 with
    // 150 left, which fills the bar at the cap and is dropped to 0.
    while (inheritance.inheritExp >= inheritanceBar(tables, state, inheritance)) {
        if (inheritance.inheritLv >= levelCap(tables, state)) {
            inheritance.inheritExp = 0;
            break;
        }
        inheritance.inheritExp -= inheritanceBar(tables, state, inheritance);
        ++inheritance.inheritLv;
    }
    return inheritance.inheritLv - before;
}

Amount Inheritance::fed(int itemId) const {
    const Amount* const count = findIn(itemsFed, itemId);
    return count ? *count : 0;
}

Inheritance beginInheritance(const PlayerState& state, MinisterKey heir) {
    const Minister& minister = state.userMinister.at(heir);
    return {.heir = heir, .inheritLv = minister.lv, .inheritExp = minister.experience};
}

Amount inheritanceBar(const Tables& tables, const PlayerState& state, const Inheritance& inheritance) {
    const int level = inheritance.inheritLv;
    const int stars = state.userMinister.at(inheritance.heir).totalStar();
    // At the cap there is no next level to price, so the cost of the cap's own level serves as the
    // bar.
    return ministerLevelCost(tables, stars, level < levelCap(tables, state) ? level + 1 : level);
}

int feedItem(const Tables& tables, const PlayerState& state, Inheritance& inheritance, int itemId) {
    ++inheritance.itemsFed[itemId];
    return gainExperience(tables, state, inheritance, tables.treasure.at(itemId).effect);
}

int feedMinister(const Tables& tables, const PlayerState& state, Inheritance& inheritance, MinisterKey spare) {
    inheritance.consumeIds.push_back(spare);
    return gainExperience(tables, state, inheritance, spareExperience(tables, state.userMinister.at(spare)));
}

Amount spareExperience(const Tables& tables, const Minister& spare) {
    const double share = tables.ministerUpGradeFactor.atOrLast(spare.totalStar());
    // Rounded down after the share is taken: 0.5 of 101 gives 50.
    return static_cast<Amount>(std::floor(static_cast<double>(caclMinisterAllExp(tables, spare)) * share));
}

Amount caclMinisterAllExp(const Tables& tables, const Minister& minister) {
    const int stars = minister.totalStar();
    Amount total = minister.experience + tables.ministerStar.atOrLast(stars).exp1;
    // Levels are counted only as far as the upgrade table for these stars has rows, on top of the
    // experience in the current bar and the sum the star row gives.
    const int levels = std::min(minister.lv, tables.ministerUpgrade.atOrLast(stars).lastId());
    for (int level = 1; level <= levels; ++level) total += ministerLevelCost(tables, stars, level);
    return total;
}

std::vector<MinisterKey> spareMinisters(const PlayerState& state, MinisterKey heir) {
    std::vector<MinisterKey> spares;
    for (const auto& entry : state.userMinister) {
        // Held as a `LineupSlot` so that it compares directly with slots that may be empty; an
        // empty slot never equals it.
        const LineupSlot key = entry.first;
        const bool isBusy = std::ranges::count(state.ministerBattleArray, key) +
                                std::ranges::count(state.reinforcements, key) +
                                std::ranges::count(state.zhengwu.government, key, &AffairQueue::minister) >
                            0;
        if (key != heir && key != state.mainMinisterId && !isBusy) spares.push_back(*key);
    }
    return spares;
}

std::array<Amount, 3> basicFiguresAt(const Tables& tables, Minister minister, int level) {
    // Changes only the copy, as the minister is passed by value.
    minister.lv = level;
    const Attributes basic = ministerBasicAtt(tables, minister);
    std::array<Amount, 3> figures{};
    std::ranges::transform(basicAttributes, figures.begin(),
                           [&](Attribute each) { return static_cast<Amount>(basic[each]); });
    return figures;
}

void removeMinister(PlayerState& state, MinisterKey key) {
    // Extracting takes the minister out of the map but keeps him alive in `entry`, so his slots
    // can still be read below. A key that is not owned gives an empty entry.
    const auto entry = state.userMinister.extract(key);
    if (!entry) return;
    const Minister& minister = entry.mapped();
    for (const auto& slot : minister.goods) {
        if (Goods* const piece = slot ? state.goods.find(*slot) : nullptr) piece->wearer.reset();
    }
    if (Gem* const gem = findIn(state.gem, minister.gem)) gem->wearer.reset();
    for (const auto& slot : minister.strategy) {
        if (Strategy* const scroll = findIn(state.strategy, slot)) scroll->wearer.reset();
    }
}

}  // namespace palace
