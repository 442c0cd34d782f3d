/*
 * Carries out the bag's actions: each is sent to the server, and the local save is changed when
 * the reply is handled. A public function first settles what will be used up and, for some
 * actions, which result is asked for. send() then issues the request with a chain of steps that
 * read the reply, update the save and hand the result to `then`. Items are therefore taken in the
 * second step, not when the request goes out.
 */
#include "screens/treasury/item_actions.h"

#include "base/json.h"
#include "base/random.h"
#include "core/achievements.h"
#include "core/game.h"
#include "core/save_award.h"
#include "rules/acquisition.h"
#include "rules/state/wire_rows.h"
#include "rules/treasury/bag.h"

namespace palace::treasury {

namespace {

// Lists what is used up as Id and Value pairs, and names the wanted result in ConfigID. Recipes
// and item boxes share this form, and both take the same counts from the bag after the reply.
Form fusionFields(const ItemCounts& consumed, int goodsId) {
    const auto write = [](const ItemCount& each) { return Json::record({{"Id", each.item}, {"Value", each.count}}); };
    return {{"Material", Json::listOf(consumed, write)}, {"ConfigID", goodsId}};
}

// Reseeds, throws three draws away and only then picks, so the result comes from further along the
// new sequence. The recipe must have at least one result, which makeFromRecipe() checks
// beforehand.
int drawRecipeResult(Game& game, const Recipe& recipe) {
    constexpr int warmUpDraws = 3;
    game.reseedRandom();
    for (int i = 0; i < warmUpDraws; ++i) game.platform.random().fraction();
    return game.platform.random().pick(recipe.goods);
}

/// An equipment award is its type, its config id and then its key.
GoodsKey readMadeKey(const Reply& reply) {
    // Counting from zero, the key is field 2 of the first award row; further rows are not looked
    // at.
    constexpr std::size_t keyField = 2;
    return readKey<GoodsKey>(reply["GameObject"].at(0).at(keyField));
}

void send(Game& game, std::string_view code, const Form& fields, ReadReply steps) {
    game.dataNetMod.networkRequest(
        {.data = command(game, code, fields), .openLoading = Veil::UntilReply, .funcCallBack = std::move(steps)});
}

/// A combination whose result the server decides. A reply without one changes nothing.
void combine(Game& game, std::string_view code, const std::string& idField, int itemId, Then<Awards> then) {
    // For these items the config's `effect` is the number that one combination uses up. With an
    // effect of 10, a player who holds 9 stops at the next line and no request is sent.
    const int consumed = game.gSetting.treasure.at(itemId).effect;
    if (game.rt.data.treasure.count(itemId) < consumed) return;
    send(game, code, {{idField, itemId}},
         steps(
             [&game](const Reply& reply) -> std::optional<std::vector<AwardRow>> {
                 // The empty value runs through the remaining steps: the second takes no items,
                 // and the third does not call `then`.
                 if (!reply.has("GameObject")) return std::nullopt;
                 return readAwardData(game, reply.find("GameObject"));
             },
             [&game, itemId, consumed](const std::optional<std::vector<AwardRow>>& awards) -> std::optional<Awards> {
                 if (!awards) return std::nullopt;
                 game.rt.data.treasure.take(itemId, consumed);
                 return saveAwardData(game, *awards);
             },
             [then](const std::optional<Awards>& cards) {
                 if (cards) then(*cards);
             }));
}

}  // namespace

void useCurrencyItem(Game& game, int itemId, Amount count, Then<Amount> then) {
    send(game, "20004", {{"GoodsType", itemId}, {"GoodsNum", count}},
         steps(
             nothingToRead,
             [&game, itemId, count] { return spendCurrencyItem(game.gSetting, game.rt.data, itemId, count); }, then));
}

void combineStrategyScroll(Game& game, int itemId, Then<int> then) {
    const std::vector<int> candidates = scrollStrategies(game.gSetting, itemId);
    if (candidates.empty()) return;
    // The strategy is picked here and sent along as ConfigID. The reply supplies only the key
    // under which it is stored.
    const int strategyId = game.platform.random().pick(candidates);
    const int consumed = game.gSetting.treasure.at(itemId).effect;
    send(game, "5006", {{"GoodsType", itemId}, {"GoodsNum", consumed}, {"ConfigID", strategyId}},
         steps([](const Reply& reply) { return readKey<StrategyKey>(reply["StrategyID"]); },
               [&game, itemId, consumed, strategyId](StrategyKey key) {
                   game.rt.data.treasure.take(itemId, consumed);
                   game.rt.data.strategy[key] = {.id = strategyId};
                   return strategyId;
               },
               then));
}

void makeFromRecipe(Game& game, int itemId, Then<int> then) {
    const Recipe* const recipe = findRecipe(game.gSetting, itemId);
    if (!recipe || recipe->goods.empty()) return;
    const int goodsId = drawRecipeResult(game, *recipe);
    // Worked out once and copied into the later step, so that what the server is told and what
    // leaves the bag are the same.
    const ItemCounts needs = recipeNeeds(itemId, *recipe);
    send(game, "5012", fusionFields(needs, goodsId),
         steps(
             [&game, goodsId](const Reply& reply) {
                 // The reply gives the key, while the kind is looked up in the config of the piece
                 // that was drawn.
                 return std::pair{readMadeKey(reply), game.gSetting.goods.at(goodsId).typeId};
             },
             [&game, needs, goodsId](const std::pair<GoodsKey, int>& made) {
                 takeAll(game.rt.data.treasure, needs);
                 // The piece is kept even in a full bag: the server holds it.
                 const auto [key, kind] = made;
                 if (const auto reached = addUserGoods(game.gSetting, game.rt.data, goodsId, kind, key))
                     announce(game, *reached);
                 raiseCounter(game, Counter::ItemsUsed);
                 return goodsId;
             },
             then));
}

void openItemBox(Game& game, int itemId, Then<Awards> then) {
    const TreasureRow& box = game.gSetting.treasure.at(itemId);
    if (box.value.empty()) return;
    // A box is sent as a material list with a single entry, so it can use the same command as a
    // recipe. Here `effect` is the number of boxes spent.
    const ItemCounts consumed{{.item = itemId, .count = box.effect}};
    const int goodsId = game.platform.random().pick(box.value);
    send(game, "5012", fusionFields(consumed, goodsId),
         steps([&game](const Reply& reply) { return readAwardData(game, reply.find("GameObject")); },
               [&game, consumed](const std::vector<AwardRow>& awards) {
                   const Awards cards = saveAwardData(game, awards);
                   takeAll(game.rt.data.treasure, consumed);
                   // The counter rises by the number of award cards, not by the number of boxes:
                   // three cards count as three.
                   raiseCounter(game, Counter::ItemsUsed, std::ssize(cards));
                   return cards;
               },
               then));
}

void combineItem(Game& game, int itemId, Then<Awards> then) {
    // This differs from combineFragment() only in the command and in the name of the id field;
    // combine() does the rest for both.
    combine(game, "5017", "TypeID", itemId, std::move(then));
}

void combineFragment(Game& game, int itemId, Then<Awards> then) {
    combine(game, "36003", "FragmentID", itemId, std::move(then));
}

void openDynamicGift(Game& game, int giftId, Then<Awards> then) {
    send(game, "5014", {{"GiftID", giftId}},
         steps([&game](const Reply& reply) { return readAwardData(game, reply.find("GameObject")); },
               [&game, giftId](const std::vector<AwardRow>& awards) {
                   // The count is lowered only if the gift is still in the data, but the awards
                   // are saved either way. An entry that reaches zero is not erased here.
                   if (DynamicGift* const gift = findIn(game.rt.data.dynamicGift, giftId)) --gift->count;
                   return saveAwardData(game, awards);
               },
               then));
}

}  // namespace palace::treasury
