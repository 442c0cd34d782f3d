#include "realm/features/recharge.h"

#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "rules/promotion/recharge.h"
#include "rules/vip/vip_tables.h"

namespace palace::realm {
namespace {

const std::vector<AwardCard> firstPayGift{
    {AwardType::Minister, 10, 1},
    {AwardType::Goods, 8, 1},
    {AwardType::Silver, 0, 100'000},
    {AwardType::Item, item::stamina, 5},
};

void describeRecharge(Context& context) {
    const auto blessingRow = [&](int kind, const Blessing& blessing) {
        return Json::list(
            {kind, blessing.bought ? 1 : 0, context.timeText(blessing.bought ? blessing.endTime : context.now)});
    };
    const PlayerState& player = context.player;
    const BlessingBuff& buff = player.blessingBuff;
    context.reply.set("IsFirstPay", player.isFirstPay ? 1 : 0)
        .set("IsGotFirstPayGift", player.isGotFirstPayGift ? 1 : 0)
        .set("VipGiftStatus", Json::listOf(player.VIPGift, [](bool claimed) { return claimed ? 1 : 0; }))
        .set("Buff", Json::list({blessingRow(1, buff.buff_small), blessingRow(2, buff.buff_big)}));
}

/// The stores answer that a receipt is void with this, and the client then lets go of it.
constexpr int receiptRejected = -3;

// A receipt is worth gold only once its store has vouched for it, and this server can ask no store. Crediting it
// would hand out gold for any text, so it is refused; and finally, since asking again could never succeed and the
// client would keep offering to.
void refuseUnverifiableReceipt(Context&) {
    refuse("無法向商店核實此收據，未發放元寶", receiptRejected);
}

/// A VIP level's gift, once, from the level on.
void claimVipGift(Context& context) {
    const int level = context.request.integer("VipGiftLv");
    const auto& gifts = context.tables.get<VipTables>().VIPGift;
    require(gifts.contains(level));
    require(level <= context.player.cost.VIPlv, "VIP等級不足");
    auto& claimed = context.player.VIPGift;
    if (claimed.size() < static_cast<std::size_t>(level)) claimed.resize(static_cast<std::size_t>(level), false);
    auto slot = claimed.begin() + (level - 1);
    require(!*slot, "此禮包已領取");
    *slot = true;
    for (const AwardCard& award : gifts.at(level)) grant(context, award);
}

/// Once, and only after a purchase: the server books what the first recharge brings.
void claimFirstPayGift(Context& context) {
    PlayerState& player = context.player;
    require(!player.isGotFirstPayGift, "首儲禮包已領取");
    require(player.cost.rechargeRMB > 0, "儲值後方可領取首儲禮包");
    player.isGotFirstPayGift = true;
    player.isFirstPay = false;
    for (const AwardCard& award : firstPayGift) grant(context, award);
}

// The web payment's orders are made on the payment's pages, which this server has none of. So a role has no order,
// and none is ever credited however often it is asked about.
void listWebOrders(Context& context) {
    const int completed = context.request.integer("IsSucess");
    require(completed == 0 || completed == 1);
    context.reply.set("List", Json::list({}));
}

/// A check's `Stat` 0 says that the order was credited, and 1 that it is pending, so a refusal takes another.
constexpr int orderRefused = -1;

void checkWebOrder(Context& context) {
    if (!context.request.has("OrderID") || context.request.text("OrderID").empty()) {
        refuse(malformedRequest, orderRefused);
    }
    refuse("查無此訂單", orderRefused);
}

void startUnpaid(Context& context) {
    context.player.isFirstPay = true;
    context.player.VIPGift.assign(static_cast<std::size_t>(context.tables.VIPmax.lastId()), false);
}

/// For a role that starts as one who has paid: the cheapest package, bought once, as a confirmed purchase books it.
void payOnce(Context& context) {
    const auto& packages = context.tables.get<VipTables>().recharge;
    const RechargeRow& cheapest = packages.at(packages.lastId());
    PlayerState& player = context.player;
    const Amount gold = cheapest.gold + cheapest.bonus;
    promotion::creditRecharge(context.tables, player,
                              {.AddGold = gold,
                               .Gold = player.cost.gold + gold,
                               .Money = static_cast<double>(cheapest.price),
                               .BuyGold = cheapest.gold});
    // The first purchase used up its doubling.
    player.isFirstPay = false;
}

}  // namespace

Json firstPayGiftRows() {
    return Json::listOf(firstPayGift, displayRow);
}

void addRecharge(Registry& registry) {
    registry.command("12101", refuseUnverifiableReceipt);
    registry.command("12301", refuseUnverifiableReceipt);
    registry.command("12003", claimVipGift);
    registry.command("18003", [](Context& context) { context.reply.set("FirstPayGift", firstPayGiftRows()); });
    registry.command("18005", claimFirstPayGift);
    registry.command("12002", listWebOrders);
    registry.command("12004", checkWebOrder);
    registry.onNewRole.add(startUnpaid);
    registry.onPayer.add(payOnce);
    registry.onLogin.add(describeRecharge);
}

}  // namespace palace::realm
