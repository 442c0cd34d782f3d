/*
 * Declares the readers for single item rows, the loader for the whole item reply and its
 * comparison.
 */
#pragma once

#include <utility>

#include "core/handlers/load_context.h"
#include "core/handlers/state_differences.h"
#include "rules/state/items.h"

namespace palace {

struct GoodsEntry {
    GoodsKey key;
    // Selects the collection that the goods belong to; it travels beside them because Goods itself
    // is stored without it.
    int kind = 1;
    Goods goods;
};

GoodsEntry readGoodsRow(const Tables& tables, const JsonReader& json);
std::pair<StrategyKey, Strategy> readStrategyRow(const Tables& tables, const JsonReader& json);

void loadItems(const LoadContext& context, const JsonReader& reply, PlayerState& state);

/// What the items' load brings, the client's against the server's.
void compareItems(StateDifferences& found, const PlayerState& client, const PlayerState& server);

}  // namespace palace
