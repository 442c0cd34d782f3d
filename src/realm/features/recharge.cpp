#include "realm/features/recharge.h"

#include "realm/features/features.h"
#include "realm/game/grants.h"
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

void startUnpaid(Context& context) {
    context.player.isFirstPay = true;
    context.player.VIPGift.assign(static_cast<std::size_t>(context.tables.VIPmax.lastId()), false);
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
    registry.onNewRole.add(startUnpaid);
    registry.onLogin.add(describeRecharge);
}

}  // namespace palace::realm
