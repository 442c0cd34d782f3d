#include "realm/features/mall.h"

#include "realm/features/features.h"
#include "realm/game/grants.h"

namespace palace::realm {
namespace {

enum class PriceKind { PricedOnly, Listed, MinisterDraw };

/// The items on the shop's shelves, with their prices in gold.
const std::map<int, Amount> shelfPrices{
    {item::stamina, 45},        {item::consortGift, 10},    {item::levyToken, 10}, {item::childSpeedUp, 20},
    {item::affairsSpeedUp, 10}, {item::voyageSpeedUp, 10},  {item::diplomacy, 20}, {item::cardRefill, 30},
    {item::warFlag, 20},        {item::arenaChallenge, 10}, {item::foster, 5},     {item::etiquette, 20},
};
constexpr Amount unlistedPrice = 50;
constexpr std::array<Amount, 3> drawPrices{10, 80, 280};

/// Whom the guide's free draw would have recruited.
constexpr int firstRecruit = 2;

Json priceRow(int id, Amount gold, PriceKind kind) {
    return Json::list({id, gold, static_cast<int>(kind)});
}

Json priceRows(const Tables& tables) {
    Json rows = Json::list();
    for (const TreasureRow& row : tables.treasure) {
        const PriceKind kind = shelfPrices.contains(row.id) ? PriceKind::Listed : PriceKind::PricedOnly;
        rows.push(priceRow(row.id, itemPrice(row.id), kind));
    }
    int tier = 0;
    for (const Amount price : drawPrices) rows.push(priceRow(++tier, price, PriceKind::MinisterDraw));
    return rows;
}

/// The first tier's free draws left today, then the seconds left of each tier's cooldown.
Json freeDraws(const Context& context) {
    const auto& rules = context.tables.mall.examDraft;
    const auto& tiers = context.player.mall.examination;
    Json values = Json::list({rules.front().freeTimes - tiers.front().timesDay});
    int number = 0;
    for (const DrawTier& tier : tiers) values.push(context.secondsLeft(tier.time1, rules.at(++number).coolingTime));
    return values;
}

void loadMall(Context& context) {
    context.reply.set("ImperialExamData", freeDraws(context).push(context.player.free).push(context.player.chance));
}

void describeMall(Context& context) {
    // The row goes on with a draft of beauties, which is not held.
    constexpr int beautyDraftValues = 5;
    Json shopping = freeDraws(context);
    for (int i = 0; i < beautyDraftValues; ++i) shopping.push(0);
    context.reply.set("GoodsConfigInfo", priceRows(context.tables)).set("CardShoppingData", shopping);
}

}  // namespace

Amount itemPrice(int itemId) {
    const Amount* price = findIn(shelfPrices, itemId);
    return price ? *price : unlistedPrice;
}

void addMall(Registry& registry) {
    registry.command("8006", loadMall);
    registry.onSkippedChapter[2].add([](Context& context) { grantMinister(context, firstRecruit); });
    registry.onNewDay.add([](Context& context) { context.player.mall.examination.front().timesDay = 0; });
    registry.onLogin.add(describeMall);
}

}  // namespace palace::realm
