#pragma once

// The item bag: what it lists, and what its items turn into.

#include <string>
#include <vector>

#include "rules/state/items.h"
#include "rules/tables/item_rows.h"
#include "rules/treasury/treasury_tables.h"

namespace palace {

struct PlayerState;

/// A row of the bag. Its count is read from the player state, so a row outlasts its last item.
struct PropEntry {
    int id = 0;            ///< an item's, or a gift's
    bool dynamic = false;  ///< it is a gift

    bool operator==(const PropEntry&) const = default;
};

/// Gifts, then the items that can be used from the highest id down, then the others from the lowest up.
std::vector<PropEntry> bagEntries(const Tables& tables, const PlayerState& state);

bool holdsAll(const Treasure& treasure, const ItemCounts& items);
void takeAll(Treasure& treasure, const ItemCounts& items);

/// Takes `count` of a currency item and credits what they are worth, which it returns.
Amount spendCurrencyItem(const Tables& tables, PlayerState& state, int itemId, Amount count);

/// The strategies that a scroll may become.
std::vector<int> scrollStrategies(const Tables& tables, int scrollId);

/// Null for an item that is no recipe.
const Recipe* findRecipe(const Tables& tables, int itemId);
/// All that making consumes: the recipe item, then its materials.
ItemCounts recipeNeeds(int itemId, const Recipe& recipe);

}  // namespace palace
