/*
 * Books a confirmed purchase into the player's state and passes a VIP rise on to the daily
 * allowances. The gold bought is added to the running total first, because the level is then
 * derived from that total. The difference between the rows of the old and the new level goes to
 * the counters.
 */
#include "rules/promotion/recharge.h"

namespace palace::promotion {

namespace {

/// The level never falls. Every level whose threshold is reached is taken in turn, so it ends at the highest.
int reachedVipLevel(const Tables& tables, const Cost& cost) {
    int level = cost.VIPlv;
    for (int i = 1; i <= tables.VIPmax.lastId(); ++i) {
        // With thresholds 10, 50 and 200 and a total of 60, level 0 becomes 1 and then 2, while a
        // player already at 3 stays there.
        if (cost.buyGoldCount >= tables.VIPmax.at(i).recharge && level < i) level = i;
    }
    return level;
}

void addWhenMore(int& count, int more) {
    if (more > 0) count += more;
}

}  // namespace

VipRise creditRecharge(const Tables& tables, PlayerState& player, const RechargeCredit& credit) {
    Cost& cost = player.cost;
    // The balance is replaced by the reported total, whereas the sums below grow by this purchase.
    cost.gold = credit.Gold;
    cost.rechargeRMB += credit.Money;
    cost.buyGoldCount += credit.BuyGold;
    cost.isDouble = false;
    if (player.recharge) player.recharge->BuyGoldCount += credit.BuyGold;
    if (credit.buff_small) player.blessingBuff.buff_small = *credit.buff_small;
    if (credit.buff_big) player.blessingBuff.buff_big = *credit.buff_big;

    const VipRise rise{.from = cost.VIPlv, .to = reachedVipLevel(tables, cost)};
    if (rise.to == rise.from) return rise;
    cost.VIPlv = rise.to;
    const VipRow& before = tables.VIPmax.atOrLast(rise.from);
    const VipRow& after = tables.VIPmax.at(rise.to);
    addWhenMore(player.levy.times, after.levy.times - before.levy.times);
    // The maximum and the number left rise by the same step, so forced levies already used stay
    // used.
    addWhenMore(player.levy.compelLevyTimesMax, after.levy.strongly - before.levy.strongly);
    addWhenMore(player.levy.compelLevyTimes, after.levy.strongly - before.levy.strongly);
    addWhenMore(player.buyTiliCount, after.energyNum - before.energyNum);
    return rise;
}

}  // namespace palace::promotion
