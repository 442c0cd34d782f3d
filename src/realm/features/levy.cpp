/*
 * Lets the player levy silver in two ways: from a stock of levies that refills with time, or by a
 * forced levy that has a daily allowance and a price. Both take the amount from the request, each
 * with its own rule for what is possible. A new role starts with its stock at the maximum, a new
 * day restores the forced allowance from the VIP row, and catching up regenerates the stock. The
 * levy command's reply and the login reply share levyInfo.
 */
#include "rules/levy.h"

#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

int levyMax(const Context& context) {
    return palace::levyMax(context.tables, context.player);
}

void regenerateLevies(Context& context) {
    palace::regenerateLevies(context.player.levy, levyMax(context), context.tables.coolingTime.levy, context.now);
}

Json levyInfo(const Context& context) {
    const Levy& levy = context.player.levy;
    return Json::record({
        {"Levy", levy.times},
        {"LevyTime", context.secondsLeft(levy.time1, context.tables.coolingTime.levy)},
        {"CompelLevyCount", levy.compelLevyTimes},
    });
}

/// The client rolls the amount, within what the player's level, science and the multipliers allow.
void collectSilver(Context& context, bool (*isPossible)(const Tables&, const PlayerState&, Amount)) {
    const Amount silver = context.request.amount("Silver");
    require(isPossible(context.tables, context.player, silver), "徵收數額不符");
    grantSilver(context, silver);
}

void levy(Context& context) {
    require(context.player.levy.times > 0, "徵收次數不足");
    // The amount is checked before the levy is spent, so a refused amount does not reach
    // spendLevy.
    collectSilver(context, isLevyYield);
    spendLevy(context.player.levy, levyMax(context), context.now);
    raiseCounter(context, Counter::Levies);
}

void forceLevy(Context& context) {
    Levy& levy = context.player.levy;
    useAllowance(levy.compelLevyTimes, "今日強徵次數已用完");
    // Counts today's forced levies, this one included, so it must follow useAllowance. With 3
    // allowed and 2 now left it gives 1; atOrLast then picks that step of the cost table.
    const int ordinal = context.vipRow().levy.strongly - levy.compelLevyTimes;
    payAsOffered(context, {.item = item::levyToken, .gold = context.tables.levyCost.atOrLast(ordinal)});
    collectSilver(context, isForcedLevyYield);
    // The countdown in levyInfo runs from time1, so a forced levy starts it anew, though it takes
    // nothing from `times`.
    levy.time1 = context.now;
    raiseCounter(context, Counter::ForcedLevies);
}

}  // namespace

void addLevy(Registry& registry) {
    registry.command("2001", [](Context& context) { context.reply.merge(levyInfo(context)); });
    registry.command("2003", levy);
    registry.command("2004", forceLevy);
    registry.onNewRole.add([](Context& context) { context.player.levy.times = levyMax(context); });
    registry.onNewDay.add(
        [](Context& context) { context.player.levy.compelLevyTimes = context.vipRow().levy.strongly; });
    registry.onCatchUp.add(regenerateLevies);
    registry.onLogin.add([](Context& context) { context.reply.set("JinLuanDianInfo", levyInfo(context)); });
}

}  // namespace palace::realm
