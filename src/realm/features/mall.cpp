#include "realm/features/mall.h"

#include "base/string_util.h"
#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "rules/acquisition.h"
#include "rules/duplicates.h"
#include "rules/promotion/draws.h"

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

/// Whom the first draw of the top tier recruits: one who fits under a new king's command.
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

/// Takes the tier's free draw when one is due, and otherwise its price.
void payForDraw(Context& context, int tier) {
    const DrawTierRow& rule = context.tables.mall.examDraft.at(tier);
    const auto place = static_cast<std::size_t>(tier - promotion::firstTier);
    DrawTier& state = context.player.mall.examination.at(place);
    if (state.timesDay >= rule.freeTimes || context.secondsLeft(state.time1, rule.coolingTime) > 0) {
        return payGold(context, drawPrices.at(place));
    }
    state.time1 = context.now;
    if (tier == promotion::firstTier) ++state.timesDay;
}

int chooseMinister(Context& context, int tier) {
    int star = promotion::rollStar(context.tables, tier, context.random);
    if (tier == promotion::topTier) {
        int& chance = context.player.chance;
        chance = (chance + 1) % promotion::guaranteedDraw;
        if (!isMinisterHave(context.player, firstRecruit) && chance == 1) return firstRecruit;
        if (chance == 0) star = std::max(star, rareStar);
    }
    return promotion::pickMinister(context.tables, star, context.random);
}

void describeDuplicate(Context& context, int tier, const MinisterDuplicate& duplicate) {
    Json goods = Json::list();
    if (duplicate.addExpPillNum > 0) goods.push(Json::list({item::ministerPill, duplicate.addExpPillNum}));
    if (tier == promotion::topTier) {
        grantItem(context, item::exploit, 1);
        goods.push(Json::list({item::exploit, 1}));
    }
    const Minister& fed = duplicate.after;
    context.reply.set("Level", fed.lv)
        .set("Exp", fed.experience)
        .set("ExLevel", fed.breakThroughLv)
        .set("Goods", goods);
}

void drawMinister(Context& context) {
    using namespace promotion;
    const int tier = context.request.integer("Type", drawTypeBase + firstTier, drawTypeBase + topTier) - drawTypeBase;
    payForDraw(context, tier);

    const int id = chooseMinister(context, tier);
    const auto duplicate = getMinisterCards(context.tables, context.player, id);
    context.reply.set("MinisterID", wireKey(grantMinister(context, id).key))
        .set("CfgID", duplicate ? 0 : id)
        .set("Gold", context.player.cost.gold)
        .set("HighTimes", context.player.chance);
    if (duplicate) {
        describeDuplicate(context, tier, *duplicate);
        setCounter(context, Counter::MinisterLevel, duplicate->after.lv);
    }
    context.awards.clear();  // A draw reports its gains in fields of its own.
}

/// Whether a field carries the value that the tables give, as it travels.
bool carries(const Context& context, std::string_view field, double value) {
    return formatNumber(context.request.number(field)) == formatNumber(value);
}

bool isOnlyOffice(const JsonReader& offices, int office) {
    return offices.isList() && offices.size() == 1 && offices.at(0).integer() == office;
}

/// A minister whom the client has drawn itself. The realm takes the roll, but only one that the tier can give, of a
/// minister described as the tables describe him, whom the role does not have yet, paid for as a draw of the tier.
void recordRolledMinister(Context& context) {
    using namespace promotion;
    const int tier = context.request.integer("Type", drawTypeBase + firstTier, drawTypeBase + topTier) - drawTypeBase;
    const MinisterRow& row = rowOf(context.tables.minister, context.request.integer("ConfigID"));
    require(canRollMinister(context.tables, tier, context.player.cost.VIPlv, row.id));
    const OfficeRow& office = context.tables.ministerOfficer.at(row.office);
    require(carries(context, "Attack", row.att[Attribute::Attack]) &&
            carries(context, "Defend", row.att[Attribute::Defence]) &&
            carries(context, "Armies", row.att[Attribute::Troops]) &&
            isOnlyOffice(context.request.json("Position"), row.office) &&
            context.request.integer("PositionID") == row.office && context.request.integer("SkillID") == office.skill &&
            context.request.integer("Star") == row.starLevel);
    require(!isMinisterHave(context.player, row.id), "已擁有此名臣");
    payForDraw(context, tier);

    context.reply.set("MinisterID", wireKey(grantMinister(context, row.id).key)).set("Gold", context.player.cost.gold);
    context.awards.clear();  // The client adds the minister from the fields above.
}

void describeMall(Context& context) {
    // The row goes on with a draft of beauties, which is not held.
    constexpr int beautyDraftValues = 5;
    Json shopping = freeDraws(context);
    for (int i = 0; i < beautyDraftValues; ++i) shopping.push(0);
    context.reply.set("GoodsConfigInfo", priceRows(context.tables)).set("CardShoppingData", shopping);
}

/// One item off the shop's shelves, at the shelf's price.
void buyShopItem(Context& context) {
    const int itemId = context.request.integer("Type");
    const Amount* price = findIn(shelfPrices, itemId);
    require(price != nullptr, "此物品不在商城出售");
    require(context.request.integer("Num") == 1);
    payGold(context, *price);
    context.player.treasure.add(itemId, 1);
    context.reply.set("Gold", context.player.cost.gold);
}

}  // namespace

Amount itemPrice(int itemId) {
    const Amount* price = findIn(shelfPrices, itemId);
    return price ? *price : unlistedPrice;
}

void addMall(Registry& registry) {
    registry.command("8006", loadMall);
    registry.command("8001", buyShopItem);
    registry.command("8005", drawMinister);
    registry.command("8002", recordRolledMinister);
    registry.onSkippedChapter[2].add([](Context& context) { grantMinister(context, firstRecruit); });
    registry.onNewDay.add([](Context& context) { context.player.mall.examination.front().timesDay = 0; });
    registry.onLogin.add(describeMall);
}

}  // namespace palace::realm
