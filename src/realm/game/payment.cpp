/*
 * Takes prices from the player's holdings, refusing with a message when too little is held. The
 * pay functions share `take`, which checks before it subtracts, so a refusal leaves the holding
 * unchanged and no result falls below 0. `payAsOffered` reads from the request which way to pay,
 * then hands over to `payGold` or `payItem`.
 */
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

constexpr int goldGoodsType = -10;

template <class Number>
void take(Number& held, Number price, std::string_view refusal) {
    require(price >= 0);
    require(held >= price, refusal);
    held -= price;
}

}  // namespace

int monthOf(const DateTime& time) {
    constexpr int twoDigits = 100;
    return time.year * twoDigits + time.month;
}

void payGold(Context& context, Amount price) {
    take(context.player.cost.gold, price, "元寶不足");
    // After `take`, so that only gold really paid counts for the month.
    context.record<GoldSpent>().byMonth[monthOf(context.today())] += price;
}

void paySilver(Context& context, Amount price) {
    take(context.player.king.silver, price, "銀兩不足");
}

void payExploit(Context& context, double price) {
    take(context.player.king.exploit, price, "功勳不足");
}

void payStamina(Context& context, int price) {
    take(context.player.king.stamina, price, "體力不足");
}

void payDiplomacy(Context& context, int price) {
    take(context.player.king.diplomacy, price, "外交點不足");
}

void payItem(Context& context, int itemId, Amount count) {
    // `take` works on this copy, and the count is written back below.
    Amount held = context.player.treasure.count(itemId);
    take(held, count, rowOf(context.tables.treasure, itemId).title + "不足");
    context.player.treasure.set(itemId, held);
}

void useAllowance(int& left, std::string_view refusal) {
    take(left, 1, refusal);
}

PaidWith payAsOffered(Context& context, const ItemOrGold& price) {
    const int type = context.request.integer("GoodsType", goldGoodsType);
    const Amount offered = context.request.amount("GoodsNum");
    require(type == goldGoodsType || type == price.item);
    // Too low an offer is refused and a higher one is taken in full: 60 offered for a price of 50
    // costs 60.
    require(offered >= (type == goldGoodsType ? price.gold : price.count), "價格已變動，請重新登錄");
    if (type == goldGoodsType) {
        payGold(context, offered);
        return PaidWith::Gold;
    }
    payItem(context, type, offered);
    return PaidWith::Item;
}

}  // namespace palace::realm
