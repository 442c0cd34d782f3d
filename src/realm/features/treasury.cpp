/*
 * Sends a role's treasury and stocks new roles with goods and items. Command 5001 lists equipment,
 * strategy scrolls, gifts and gems, while the item counts go out through the login hook. The row
 * functions write positional lists, so the order of values in each is part of the format. New
 * roles get a small start, and the veteran hook adds a much broader stock.
 */
#include "realm/features/features.h"
#include "realm/game/gems.h"
#include "realm/game/grants.h"
#include "realm/game/sagecraft.h"

namespace palace::realm {
namespace {

/// The weapon that the guide has the player hand to the heroine.
constexpr int firstWeapon = 3;

Json equipmentRows(const GoodsBags& bags) {
    Json rows = Json::list();
    for (int kind = 1; kind <= goodsKinds; ++kind) {
        for (const auto& [key, piece] : bags.ofKind(kind)) {
            // A piece that nobody wears has 0 as its wearer, from wireKey.
            rows.push(Json::list({key.value, piece.id, kind, piece.level, wireKey(piece.wearer), piece.streak,
                                  piece.failTimes, sagecraftRow(piece.sagecraft)}));
        }
    }
    return rows;
}

Json strategyRow(StrategyKey key, const Strategy& scroll) {
    return Json::list({key.value, scroll.id, scroll.level, scroll.reserved, wireKey(scroll.wearer)});
}

Json giftRow(int id, const DynamicGift& gift) {
    return Json::list({id, gift.count, gift.name, gift.description});
}

void loadTreasury(Context& context) {
    context.reply.set("EquipmentList", equipmentRows(context.player.goods))
        .set("StrategyList", rowsOf(context.player.strategy, strategyRow))
        .set("DynamicGift", rowsOf(context.player.dynamicGift, giftRow))
        .set("GemList", rowsOf(context.player.gem, gemRow));
}

void describeItems(Context& context) {
    // The counts carry no ids; they match items by the order of the treasure table alone.
    const auto countOf = [&](const TreasureRow& row) { return context.player.treasure.count(row.id); };
    context.reply.set("GoodsInfo", Json::listOf(context.tables.treasure, countOf));
}

void stockNewRole(Context& context) {
    grantGoods(context, firstWeapon);
    grantItem(context, item::stamina, 2);
    grantItem(context, item::levyToken, 1);
}

void stockVeteran(Context& context) {
    for (const TreasureRow& row : context.tables.treasure) grantItem(context, row.id, 99);
    for (const int goodsId : {1, 5, 8, 9, 10, 12, 15, 19, 22, 23, 24, 26, 29, 33, 36, 37, 38, 40}) {
        grantGoods(context, goodsId);
    }
    for (int kind = 1; kind <= gemKinds; ++kind) {
        // Kind 1 gets levels 1 and 3, kind 4 levels 1 and 6.
        for (const int level : {1, 2 + kind}) grantGem(context, makeGem(context, kind, level));
    }
    // Each scroll goes under a new key, with its other fields at their defaults.
    for (const int strategyId : {1, 12, 23}) context.player.strategy[newKey<StrategyKey>(context)] = {.id = strategyId};
    grantGift(context, 1, {.count = 3, .name = "登基賀禮", .description = "百官恭賀陛下登基的禮物"});
}

}  // namespace

void addTreasury(Registry& registry) {
    registry.command("5001", loadTreasury);
    registry.onNewRole.add(stockNewRole);
    registry.onVeteran.add(stockVeteran);
    registry.onLogin.add(describeItems);
}

}  // namespace palace::realm
