/*
 * Rolls a levy's silver, reports it to the server and changes the player's state only in the
 * reply's callback. There the steps run in order: nothing is read from the reply, the state is
 * updated, and the yield goes to the caller's continuation. The small functions pass the game's
 * settings and the player's state to the rules in the outer namespace.
 */
#include "screens/court/levy_actions.h"

#include "core/achievements.h"
#include "core/game.h"
#include "rules/levy.h"

namespace palace::court {

namespace {

/// The silver of one levy before any multiplier: a roll over the emperor's level's range, with what science adds.
Amount rollLevySilver(Game& game) {
    const LevyRoll roll = levyRoll(game.gSetting, game.rt.data);
    return game.platform.random().between(roll.least, roll.most);
}

LevyYield rollLevy(Game& game) {
    Random& random = game.platform.random();
    const Amount silver = rollLevySilver(game);
    // A chance equal to the roll already counts as critical.
    const bool isCritical = levyCriticalChance(game.gSetting, game.rt.data) >= random.roll(100);
    const int mult = isCritical ? random.between(leastCriticalMult, mostCriticalMult) : 1;
    // The silver is already multiplied: a roll of 200 with a multiplier of 3 gives {600, 3}. The
    // multiplier is passed along for display and must not be applied again.
    return {silver * mult, mult};
}

}  // namespace

int levyMax(const Game& game) {
    // The prefix selects the rule in the outer namespace instead of this function of the same
    // name.
    return palace::levyMax(game.gSetting, game.rt.data);
}

int forcedLeviesADay(const Game& game) {
    return palace::forcedLeviesADay(game.gSetting, game.rt.data);
}

Amount forcedLevyPrice(const Game& game) {
    // Counts from 1 and rises with each forced levy used: with 5 a day and 3 left, 5 - 3 + 1 picks
    // the third price.
    return game.gSetting.levyCost.atOrLast(forcedLeviesADay(game) - game.rt.data.levy.compelLevyTimes + 1);
}

Amount scienceLevyBonus(const Game& game) {
    return palace::scienceLevyBonus(game.gSetting, game.rt.data);
}

Seconds secondsToNextLevy(const Game& game) {
    // The period's length less the time since it began: 600 seconds, begun 200 seconds ago, leave
    // 400.
    return game.gSetting.coolingTime.levy - (game.serverNow() - game.rt.data.levy.time1);
}

void regenerateLevies(Game& game) {
    palace::regenerateLevies(game.rt.data.levy, levyMax(game), game.gSetting.coolingTime.levy, game.serverNow());
}

void sendLevy(Game& game, Then<LevyYield> then, std::function<void()> onLost) {
    // Rolled once, before the request, so the amount sent, the amount credited and the amount
    // shown are the same.
    const LevyYield yield = rollLevy(game);
    game.dataNetMod.networkRequest({
        .data = command(game, "2003", {{"Silver", yield.silver}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, yield] {
                PlayerState& player = game.rt.data;
                player.king.silver += yield.silver;
                spendLevy(player.levy, levyMax(game), game.serverNow());
                raiseCounter(game, Counter::Levies);
                return yield;
            },
            then),
        .listener = std::move(onLost),
    });
}

void sendForcedLevy(Game& game, LevyPayment payment, Then<LevyYield> then) {
    Random& random = game.platform.random();
    // No critical roll takes place here; the multiplier always comes from the forced range.
    const int mult = random.between(leastForcedMult, mostForcedMult);
    const LevyYield yield{rollLevySilver(game) * mult, mult};
    const bool paysGold = payment == LevyPayment::Gold;
    // Fixed before sending, because the price depends on the count that the callback lowers. A
    // token levy always costs 1.
    const Amount price = paysGold ? forcedLevyPrice(game) : 1;
    game.dataNetMod.networkRequest({
        .data = command(
            game, "2004",
            {{"Silver", yield.silver}, {"GoodsType", paysGold ? payWithGold : item::levyToken}, {"GoodsNum", price}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, yield, paysGold, price] {
                PlayerState& player = game.rt.data;
                raiseCounter(game, Counter::ForcedLevies);
                if (paysGold) {
                    player.cost.gold -= price;
                } else {
                    player.treasure.take(item::levyToken, 1);
                }
                // This also moves forcedLevyPrice() on to the next step for the following levy,
                // whether this one was paid with a token or with gold.
                --player.levy.compelLevyTimes;
                player.king.silver += yield.silver;
                // The waiting period starts over from the moment of the reply.
                player.levy.time1 = game.serverNow();
                return yield;
            },
            then),
    });
}

}  // namespace palace::court
