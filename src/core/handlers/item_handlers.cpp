/*
 * Turns the reply's item lists into the goods, strategies, gifts and gems of the player state, and
 * compares those four between two states. Rows are positional: a RowReader hands out the columns
 * from left to right, so the order of the read calls is the wire format itself. loadItems empties
 * each collection before filling it, so a reply replaces what was held instead of adding to it.
 */
#include "core/handlers/item_handlers.h"

#include "base/row_reader.h"
#include "rules/state/player_state.h"
#include "rules/state/wire_rows.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

// Bounds the kind to 1..goodsKinds before loadItems uses it to pick a collection through ofKind.
int readGoodsKind(const JsonReader& json) {
    const int kind = json.integer();
    if (kind < 1 || kind > goodsKinds) json.fail("no such kind of equipment");
    return kind;
}

std::pair<int, DynamicGift> readGiftRow(const JsonReader& json) {
    RowReader row{json};
    // Braces evaluate their initialisers from left to right, so the columns are id, count, name,
    // description; regrouping these calls would shift every value after the change.
    return {row.integer(), DynamicGift{.count = row.amount(), .name = row.text(), .description = row.text()}};
}

}  // namespace

GoodsEntry readGoodsRow(const Tables& tables, const JsonReader& json) {
    RowReader row{json};
    GoodsEntry entry;
    entry.key = readKey<GoodsKey>(row.next());
    entry.goods.id = readConfigId(tables.goods, row.next());
    entry.kind = readGoodsKind(row.next());
    entry.goods.level = row.integer();
    entry.goods.wearer = readSlot<MinisterKey>(row.next());
    entry.goods.streak = row.integer();
    entry.goods.failTimes = row.integer();
    // The last column may be missing, in which case an empty list is parsed.
    entry.goods.sagecraft = readSagecraft(listOrEmpty(row.nextIfAny()));
    return entry;
}

std::pair<StrategyKey, Strategy> readStrategyRow(const Tables& tables, const JsonReader& json) {
    RowReader row{json};
    return {readKey<StrategyKey>(row.next()), Strategy{
                                                  .id = readConfigId(tables.strategy, row.next()),
                                                  .level = row.integer(),
                                                  .reserved = row.amount(),
                                                  .wearer = readSlot<MinisterKey>(row.next()),
                                              }};
}

void loadItems(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    state.goods = {};
    for (const JsonReader& row : reply["EquipmentList"].elements()) {
        // The binding follows the declaration order of GoodsEntry, which differs from the order of
        // the columns, where the id stands between key and kind.
        const auto [key, kind, goods] = readGoodsRow(context.tables, row);
        state.goods.ofKind(kind)[key] = goods;
    }
    state.strategy.clear();
    for (const JsonReader& row : reply["StrategyList"].elements()) {
        state.strategy.insert(readStrategyRow(context.tables, row));
    }
    state.dynamicGift.clear();
    for (const JsonReader& row : reply["DynamicGift"].elements()) state.dynamicGift.insert(readGiftRow(row));
    state.gem.clear();
    for (const JsonReader& row : reply["GemList"].elements()) state.gem.insert(readGemRow(row));
}

void compareItems(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    for (int kind = 1; kind <= goodsKinds; ++kind) {
        found.compareOwned("equipment", client.goods.ofKind(kind), server.goods.ofKind(kind));
    }
    found.compareOwned("gem", client.gem, server.gem);
    found.compareOwned("strategy", client.strategy, server.strategy);
    found.compareOwned("gift", client.dynamicGift, server.dynamicGift);
}

}  // namespace palace
