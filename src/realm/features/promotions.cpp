#include <algorithm>

#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "rules/promotion/promotion_tables.h"

namespace palace::realm {
namespace {

/// The answer to a purchase of an offer that has since been replaced.
constexpr int offersRefreshed = -99;
/// Offer ids are those of the table, made new each day so that a list from before a refresh is told apart.
constexpr int offerIdsPerDay = 100;

const PromotionTables& promotions(const Context& context) {
    return context.tables.get<PromotionTables>();
}

/// The rebate event runs for a calendar month, and counts the gold bought since it began.
struct RebateRecord {
    static constexpr auto storedAs = "rebate";
    Seconds start = 0;
    Amount boughtBefore = 0;  ///< the gold that the role had bought when it began
    std::vector<int> claimed;
};
REALM_STORED(RebateRecord, start, boughtBefore, claimed)

struct LimitedRecord {
    static constexpr auto storedAs = "limitedOffers";
    int refreshes = 0;
    std::vector<int> bought;  ///< rows of the table, since the last refresh
};
REALM_STORED(LimitedRecord, refreshes, bought)

struct VipPackRecord {
    static constexpr auto storedAs = "vipPacks";
    std::vector<int> boughtToday;
};
REALM_STORED(VipPackRecord, boughtToday)

Seconds monthStart(const Context& context, int monthsOn = 0) {
    const DateTime today = context.today();
    const int month = today.month - 1 + monthsOn;
    return context.calendar.toSeconds({.year = today.year + month / 12, .month = month % 12 + 1, .day = 1});
}

RebateRecord& rebate(Context& context) {
    RebateRecord& record = context.record<RebateRecord>();
    const Seconds start = monthStart(context);
    if (record.start != start) record = {.start = start, .boughtBefore = context.player.cost.buyGoldCount};
    return record;
}

Amount boughtDuringEvent(Context& context) {
    return context.player.cost.buyGoldCount - rebate(context).boughtBefore;
}

/// Award rows as the event lists them: a dynamic gift carries its name and description.
Json offeredRow(const AwardCard& award) {
    Json row = displayRow(award);
    if (award.type == AwardType::DynamicGift) row.push(award.name).push(award.description);
    return row;
}

void loadRebate(Context& context) {
    const RebateRecord& record = rebate(context);
    const auto& tiers = promotions(context).rebateTier;
    context.reply
        .set("Recharge",
             Json::list(
                 {context.timeText(record.start), context.timeText(monthStart(context, 1)), "",
                  Json::listOf(tiers, [](const RebateTier& tier) { return Json{tier.gold}; }),
                  Json::listOf(tiers, [](const RebateTier& tier) { return Json::listOf(tier.awards, offeredRow); })}))
        .set("BuyGoldCount", boughtDuringEvent(context))
        .set("GotStatus", Json::listOf(record.claimed, [](int tier) { return Json{tier}; }));
}

void claimRebateTier(Context& context) {
    const int tier = context.request.integer("Level");
    const RebateTier& row = rowOf(promotions(context).rebateTier, tier);
    require(boughtDuringEvent(context) >= row.gold, "未達到領取條件");
    std::vector<int>& claimed = rebate(context).claimed;
    require(std::ranges::find(claimed, tier) == claimed.end(), "此檔獎勵已領取");
    claimed.push_back(tier);
    for (const AwardCard& award : row.awards) grant(context, award);
}

int offerId(Context& context, int row) {
    return context.record<LimitedRecord>().refreshes * offerIdsPerDay + row;
}

void loadLimitedOffers(Context& context) {
    const auto& offers = promotions(context).limitedOffer;
    const LimitedRecord& record = context.record<LimitedRecord>();
    Json goods = Json::list();
    Json status = Json::list();
    for (int row = 1; row <= offers.lastId(); ++row) {
        const LimitedOfferRow& offer = offers.at(row);
        const bool isGift = offer.goods.type == AwardType::DynamicGift;
        goods.push(Json::list({offerId(context, row), 0, isGift ? 1 : 2, offer.goods.id, offer.goods.count, offer.price,
                               offer.currency == LimitedOffer::Currency::Gold ? 1 : 2, offer.goods.name,
                               offer.goods.description}));
        status.push(std::ranges::find(record.bought, row) == record.bought.end() ? 0 : 1);
    }
    context.reply.set("GoodsList", goods).set("BuyStatus", status);
}

/// The client charges and credits what it was offered, so the offer must be the one that it was shown.
void buyLimitedOffer(Context& context) {
    const auto& offers = promotions(context).limitedOffer;
    const int row = context.request.integer("Pos") + 1;
    if (!offers.contains(row) || context.request.integer("LimitedID") != offerId(context, row)) {
        refuse("限購已刷新", offersRefreshed);
    }
    std::vector<int>& bought = context.record<LimitedRecord>().bought;
    require(std::ranges::find(bought, row) == bought.end(), "此商品已購買");
    const LimitedOfferRow& offer = offers.at(row);
    if (offer.currency == LimitedOffer::Currency::Gold) {
        payGold(context, offer.price);
    } else {
        paySilver(context, offer.price);
    }
    grant(context, offer.goods);
    bought.push_back(row);
}

void refreshLimitedOffers(Context& context) {
    LimitedRecord& record = context.record<LimitedRecord>();
    ++record.refreshes;
    record.bought.clear();
}

void listGiftPacks(Context& context) {
    context.reply.set("GiftPacks", Json::listOf(promotions(context).vipPack, [i = 0](const VipPackRow& pack) mutable {
                          return Json::list({++i, pack.name, pack.description, pack.price, pack.vip});
                      }));
}

/// A pack that needs a VIP level needs only that; one that needs none is sold once a day.
void buyGiftPack(Context& context) {
    const int id = context.request.integer("Type");
    const VipPackRow& pack = rowOf(promotions(context).vipPack, id);
    require(context.player.cost.VIPlv >= pack.vip, "VIP等級不足");
    if (pack.vip == 0) {
        std::vector<int>& bought = context.record<VipPackRecord>().boughtToday;
        require(std::ranges::find(bought, id) == bought.end(), "此禮包今日已購買");
        bought.push_back(id);
    }
    payGold(context, pack.price);
    for (const AwardCard& award : pack.awards) grant(context, award);
    context.reply.set("Gold", context.player.cost.gold);
}

}  // namespace

void addPromotions(Registry& registry) {
    registry.command("18001", loadRebate);
    registry.command("18006", claimRebateTier);
    registry.command("21001", loadLimitedOffers);
    registry.command("21002", buyLimitedOffer);
    registry.after("31001", listGiftPacks);
    registry.command("31003", buyGiftPack);
    // A new role takes part in the running event from its start.
    registry.onNewRole.add([](Context& context) { rebate(context).boughtBefore = 0; });
    registry.onNewDay.add([](Context& context) {
        refreshLimitedOffers(context);
        context.record<VipPackRecord>().boughtToday.clear();
    });
}

}  // namespace palace::realm
