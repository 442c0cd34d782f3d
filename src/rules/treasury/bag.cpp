/*
 * Works out the bag's rows, currency credits and recipes from the item tables and the player
 * state. takeAll makes no check of its own, so holdsAll is the test to run on the same list before
 * it.
 */
#include "rules/treasury/bag.h"

#include <algorithm>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

namespace {

// A material or seed is usable only when it is the item of a recipe; other kinds are without one.
bool isUsable(const Tables& tables, const TreasureRow& row) {
    return (row.typeId != ItemKind::Material && row.typeId != ItemKind::Seed) || findRecipe(tables, row.id);
}

}  // namespace

std::vector<PropEntry> bagEntries(const Tables& tables, const PlayerState& state) {
    std::vector<PropEntry> entries;
    for (const auto& [id, gift] : state.dynamicGift) {
        if (gift.count != 0) entries.push_back({.id = id, .dynamic = true});
    }
    const auto gifts = std::ssize(entries);
    for (const auto& [id, count] : state.treasure.counts) {
        if (const TreasureRow* const row = tables.treasure.find(id)) {
            // Each usable item goes straight after the gifts, ahead of the usable ones before it,
            // which reverses their order; the others are appended. With usable 5 and 7 and
            // unusable 6, the result is gifts, 7, 5, 6. The place is kept as an offset because an
            // insertion invalidates iterators.
            entries.insert(isUsable(tables, *row) ? entries.begin() + gifts : entries.end(), {.id = id});
        }
    }
    return entries;
}

bool holdsAll(const Treasure& treasure, const ItemCounts& items) {
    return std::ranges::all_of(items, [&](const ItemCount& each) { return treasure.count(each.item) >= each.count; });
}

void takeAll(Treasure& treasure, const ItemCounts& items) {
    for (const ItemCount& each : items) treasure.take(each.item, each.count);
}

Amount spendCurrencyItem(const Tables& tables, PlayerState& state, int itemId, Amount count) {
    // Computed before the state changes, so an item without a row throws with nothing credited or
    // taken. An effect of 500 and a count of 3 give 1500.
    const Amount worth = tables.treasure.at(itemId).effect * count;
    switch (itemId) {
        case item::exploit: state.king.exploit += worth; break;
        case item::diplomacy: state.king.diplomacy += static_cast<int>(worth); break;
        default: state.king.silver += worth;
    }
    state.treasure.take(itemId, count);
    return worth;
}

std::vector<int> scrollStrategies(const Tables& tables, int scrollId) {
    constexpr int firstScrollStar = 2;
    std::vector<int> ids;
    if (scrollId < item::firstScroll || scrollId > item::lastScroll) return ids;
    for (const StrategyRow& row : tables.strategy) {
        // Scrolls step up one star at a time: the first gives strategies of 2 stars, the next of
        // 3.
        if (row.starLevel == firstScrollStar + scrollId - item::firstScroll) ids.push_back(row.id);
    }
    return ids;
}

const Recipe* findRecipe(const Tables& tables, int itemId) {
    return findIn(tables.get<TreasuryTables>().goodsFusion, itemId);
}

ItemCounts recipeNeeds(int itemId, const Recipe& recipe) {
    ItemCounts needs{{.item = itemId, .count = 1}};
    for (const ItemCount& material : recipe.materials) needs.push_back(material);
    return needs;
}

}  // namespace palace
