// Using, opening and combining what lies in the item bag.

#include <algorithm>

#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/gems.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "rules/acquisition.h"
#include "rules/treasury/bag.h"

namespace palace::realm {

namespace {

// What one opened pack brings: at king level 12 that is 20 gold, 12 * 1000 = 12000 silver and some
// of one item from the list.
constexpr Amount giftGold = 20;
constexpr Amount giftSilverPerLevel = 1000;
constexpr std::array giftItems{item::stamina, item::consortGift, item::levyToken, item::ministerPill, item::foster};

// Refuses an item of another kind, because the meaning of a row's `value` and `effect` depends on
// the kind that the caller works with.
const TreasureRow& itemOfKind(Context& context, int itemId, ItemKind kind) {
    const TreasureRow& row = rowOf(context.tables.treasure, itemId);
    require(row.typeId == kind, "這件道具無法這樣使用");
    return row;
}

/// Takes as many of an item as one combination consumes.
const TreasureRow& combine(Context& context, int itemId, ItemKind kind) {
    const TreasureRow& row = itemOfKind(context, itemId, kind);
    // `effect` is the number of pieces taken: 10 there means that ten go. The row belongs to the
    // tables, so callers can still read its `value` after the payment.
    payItem(context, row.id, row.effect);
    return row;
}

/// The client draws the result; it must be one of those that are possible.
int drawnFrom(Context& context, const std::vector<int>& candidates) {
    const int id = context.request.integer("ConfigID");
    // With an empty candidate list every id is refused, as the count is then 0.
    require(std::ranges::count(candidates, id) > 0);
    return id;
}

// The realm's own draw, for results that the client does not name. The list must hold something,
// or there is nothing to pick.
int drawFrom(Context& context, const std::vector<int>& candidates) {
    require(!candidates.empty());
    return context.random.pick(candidates);
}

void useCurrencyItem(Context& context) {
    const TreasureRow& row = itemOfKind(context, context.request.integer("GoodsType"), ItemKind::Currency);
    const int count = context.request.integer("GoodsNum", 1);
    // The whole number asked for must be in the bag; holding 2 and asking for 3 uses none of them.
    require(context.player.treasure.count(row.id) >= count, "道具不足");
    spendCurrencyItem(context.tables, context.player, row.id, count);
}

void combineScroll(Context& context) {
    const TreasureRow& scroll = combine(context, context.request.integer("GoodsType"), ItemKind::Scroll);
    const auto key = newKey<StrategyKey>(context);
    // The right side of the assignment is evaluated first, so a strategy that the scroll cannot
    // give is refused before the map gets an entry under the new key.
    context.player.strategy[key] = {.id = drawnFrom(context, scrollStrategies(context.tables, scroll.id))};
    context.reply.set("StrategyID", wireKey(key));
}

// Pays the needs one by one and returns the recipe's own list of possible results, by reference,
// in the same form as a box's `value`.
const std::vector<int>& payRecipe(Context& context, int itemId, const Recipe& recipe) {
    for (const ItemCount& need : recipeNeeds(itemId, recipe)) payItem(context, need.item, need.count);
    return recipe.goods;
}

/// The first material says which box is opened, or which recipe is followed.
void makeEquipment(Context& context) {
    const int itemId = context.request.json("Material").at(0).integer("Id");
    const Recipe* const recipe = findRecipe(context.tables, itemId);
    // Either branch pays while the argument is being worked out, so the materials are charged
    // before the drawn id is looked at. Without a recipe the item must be a box.
    const int goodsId = drawnFrom(
        context, recipe ? payRecipe(context, itemId, *recipe) : combine(context, itemId, ItemKind::Box).value);
    require(!isBagFull(context.tables, context.player, rowOf(context.tables.goods, goodsId).typeId),
            "國庫已滿，請先分解多餘的裝備");
    grantGoods(context, goodsId);
    raiseCounter(context, Counter::ItemsUsed);
}

void combineGem(Context& context) {
    // Unlike a scroll or a box, shards leave the draw to the realm; the request only names which
    // shards to combine. Fragments below work the same way.
    const TreasureRow& shards = combine(context, context.request.integer("TypeID"), ItemKind::Combinable);
    grantGem(context, makeGem(context, drawFrom(context, shards.value)));
}

void combineFragments(Context& context) {
    const TreasureRow& fragments = combine(context, context.request.integer("FragmentID"), ItemKind::Fragment);
    grantMinister(context, drawFrom(context, fragments.value));
}

void openGift(Context& context) {
    DynamicGift& gift = owned(context.player.dynamicGift, context.request.integer("GiftID"), "找不到這個禮包");
    // An emptied pack keeps its entry with a count of 0, so finding it is not enough and the count
    // needs its own check.
    require(gift.count > 0, "禮包已經用完");
    --gift.count;
    grantGold(context, giftGold);
    grantSilver(context, giftSilverPerLevel * context.player.king.level);
    grantItem(context, context.random.pick(giftItems), context.random.between(1, 3));
}

}  // namespace

void addItems(Registry& registry) {
    registry.command("20004", useCurrencyItem);
    registry.command("5006", combineScroll);
    registry.command("5012", makeEquipment);
    registry.command("5017", combineGem);
    registry.command("36003", combineFragments);
    registry.command("5014", openGift);
}

}  // namespace palace::realm
