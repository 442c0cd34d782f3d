#include "screens/court/levy_actions.h"

#include "core/achievements.h"
#include "core/game.h"
#include "rules/science.h"
#include "ui/touch_mask.h"

namespace palace::court {

namespace {

constexpr int silverEffect = 3;
constexpr int criticalEffect = 4;

const VipRow::Levy& vipLevy(const Game& game) {
    return game.gSetting.VIPmax.atOrLast(game.rt.data.cost.VIPlv).levy;
}

double scienceBonus(const Game& game, int effect) {
    return scienceEffect(game.gSetting, game.rt.data.scienceLv).effects.at(effect);
}

Amount rollLevySilver(Game& game) {
    const auto& taxation = game.gSetting.kingLv.atOrLast(game.rt.data.king.level).taxation;
    return game.platform.random().between(taxation.min, taxation.max) + scienceLevyBonus(game);
}

LevyYield rollLevy(Game& game) {
    Random& random = game.platform.random();
    const Amount silver = rollLevySilver(game);
    const bool isCritical = game.gSetting.taxationBest + scienceBonus(game, criticalEffect) >= random.roll(100);
    const int mult = isCritical ? random.between(2, 3) : 1;
    return {silver * mult, mult};
}

}  // namespace

int levyMax(const Game& game) {
    return vipLevy(game).times + game.rt.data.levy.timesMax;
}

int forcedLeviesADay(const Game& game) {
    return vipLevy(game).strongly;
}

Amount forcedLevyPrice(const Game& game) {
    return game.gSetting.levyCost.atOrLast(forcedLeviesADay(game) - game.rt.data.levy.compelLevyTimes + 1);
}

Amount scienceLevyBonus(const Game& game) {
    return static_cast<Amount>(scienceBonus(game, silverEffect));
}

Seconds secondsToNextLevy(const Game& game) {
    return game.gSetting.coolingTime.levy - (game.serverNow() - game.rt.data.levy.time1);
}

void regenerateLevies(Game& game) {
    Levy& levy = game.rt.data.levy;
    levy.times = std::max(levy.times, 0);
    if (levy.time1 == 0) levy.time1 = game.serverNow();
    if (levy.times == levyMax(game) || secondsToNextLevy(game) >= 0) return;

    const Seconds period = game.gSetting.coolingTime.levy;
    const Seconds gained = (game.serverNow() - levy.time1) / period;
    if (levy.times + gained > levyMax(game)) {
        levy.times = levyMax(game);
        levy.time1 = game.serverNow();
    } else {
        levy.times += static_cast<int>(gained);
        levy.time1 += gained * period;
    }
}

void sendLevy(Game& game, Then<LevyYield> then) {
    const LevyYield yield = rollLevy(game);
    game.dataNetMod.networkRequest({
        .data = command(game, "2003", {{"Silver", yield.silver}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, yield] {
                PlayerState& player = game.rt.data;
                player.king.silver += yield.silver;
                player.levy.times = std::max(player.levy.times - 1, 0);
                // No period runs at a full count, so the first one starts with this levy.
                if (player.levy.times == levyMax(game) - 1) player.levy.time1 = game.serverNow();
                raiseCounter(game, Counter::Levies);
                return yield;
            },
            then),
        .listener = [&game] { removeMask(game); },
    });
}

void sendForcedLevy(Game& game, LevyPayment payment, Then<LevyYield> then) {
    const int mult = game.platform.random().between(5, 9);
    const LevyYield yield{rollLevySilver(game) * mult, mult};
    const bool paysGold = payment == LevyPayment::Gold;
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
                --player.levy.compelLevyTimes;
                player.king.silver += yield.silver;
                player.levy.time1 = game.serverNow();
                return yield;
            },
            then),
    });
}

}  // namespace palace::court
