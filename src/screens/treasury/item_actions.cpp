#include "screens/treasury/item_actions.h"

#include "base/json.h"
#include "base/random.h"
#include "core/achievements.h"
#include "core/game.h"
#include "core/net/send_command.h"
#include "core/save_award.h"
#include "rules/acquisition.h"
#include "rules/state/wire_rows.h"
#include "rules/treasury/bag.h"

namespace palace::treasury {

namespace {

Form fusionFields(const ItemCounts& consumed, int goodsId) {
    const auto write = [](const ItemCount& each) { return Json::record({{"Id", each.item}, {"Value", each.count}}); };
    return {{"Material", Json::listOf(consumed, write)}, {"ConfigID", goodsId}};
}

int drawRecipeResult(Game& game, const Recipe& recipe) {
    constexpr int warmUpDraws = 3;
    game.reseedRandom();
    for (int i = 0; i < warmUpDraws; ++i) game.platform.random().fraction();
    return game.platform.random().pick(recipe.goods);
}

/// An equipment award is its type, its config id and then its key.
GoodsKey readMadeKey(const Reply& reply) {
    constexpr std::size_t keyField = 2;
    return readKey<GoodsKey>(reply["GameObject"].at(0).at(keyField));
}

/// A combination whose result the server decides.
void combine(Game& game, std::string_view code, const std::string& idField, int itemId, Then<Awards> then) {
    const int consumed = game.gSetting.treasure.at(itemId).effect;
    if (game.rt.data.treasure.count(itemId) < consumed) return;
    sendCommand(game, code, {{idField, itemId}}, [&game, itemId, consumed, then](const Reply& reply) {
        if (!reply.has("GameObject")) return;
        game.rt.data.treasure.take(itemId, consumed);
        then(saveAwardData(game, reply.find("GameObject")));
    });
}

}  // namespace

void useCurrencyItem(Game& game, int itemId, Amount count, Then<Amount> then) {
    sendCommand(game, "20004", {{"GoodsType", itemId}, {"GoodsNum", count}},
                [&game, itemId, count, then](const Reply&) {
                    then(spendCurrencyItem(game.gSetting, game.rt.data, itemId, count));
                });
}

void combineStrategyScroll(Game& game, int itemId, Then<int> then) {
    const std::vector<int> candidates = scrollStrategies(game.gSetting, itemId);
    if (candidates.empty()) return;
    const int strategyId = game.platform.random().pick(candidates);
    const int consumed = game.gSetting.treasure.at(itemId).effect;
    sendCommand(game, "5006", {{"GoodsType", itemId}, {"GoodsNum", consumed}, {"ConfigID", strategyId}},
                [&game, itemId, consumed, strategyId, then](const Reply& reply) {
                    const auto key = readKey<StrategyKey>(reply["StrategyID"]);
                    game.rt.data.treasure.take(itemId, consumed);
                    game.rt.data.strategy[key] = {.id = strategyId};
                    then(strategyId);
                });
}

void makeFromRecipe(Game& game, int itemId, Then<int> then) {
    const Recipe* const recipe = findRecipe(game.gSetting, itemId);
    if (!recipe || recipe->goods.empty()) return;
    const int goodsId = drawRecipeResult(game, *recipe);
    const ItemCounts needs = recipeNeeds(itemId, *recipe);
    sendCommand(game, "5012", fusionFields(needs, goodsId), [&game, needs, goodsId, then](const Reply& reply) {
        const GoodsKey key = readMadeKey(reply);
        const int kind = game.gSetting.goods.at(goodsId).typeId;
        takeAll(game.rt.data.treasure, needs);
        if (const auto reached = addUserGoods(game.gSetting, game.rt.data, goodsId, kind, key))
            announce(game, *reached);
        raiseCounter(game, Counter::ItemsUsed);
        then(goodsId);
    });
}

void openItemBox(Game& game, int itemId, Then<Awards> then) {
    const TreasureRow& box = game.gSetting.treasure.at(itemId);
    if (box.value.empty()) return;
    const ItemCounts consumed{{.item = itemId, .count = box.effect}};
    const int goodsId = game.platform.random().pick(box.value);
    sendCommand(game, "5012", fusionFields(consumed, goodsId), [&game, consumed, then](const Reply& reply) {
        const Awards cards = saveAwardData(game, reply.find("GameObject"));
        takeAll(game.rt.data.treasure, consumed);
        raiseCounter(game, Counter::ItemsUsed, std::ssize(cards));
        then(cards);
    });
}

void combineItem(Game& game, int itemId, Then<Awards> then) {
    combine(game, "5017", "TypeID", itemId, std::move(then));
}

void combineFragment(Game& game, int itemId, Then<Awards> then) {
    combine(game, "36003", "FragmentID", itemId, std::move(then));
}

void openDynamicGift(Game& game, int giftId, Then<Awards> then) {
    sendCommand(game, "5014", {{"GiftID", giftId}}, [&game, giftId, then](const Reply& reply) {
        if (DynamicGift* const gift = findIn(game.rt.data.dynamicGift, giftId)) --gift->count;
        then(saveAwardData(game, reply.find("GameObject")));
    });
}

}  // namespace palace::treasury
