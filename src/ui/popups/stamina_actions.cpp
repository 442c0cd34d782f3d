#include "ui/popups/stamina_actions.h"

#include "core/achievements.h"
#include "core/game.h"

namespace palace {

Amount staminaPrice(const Game& game) {
    const PlayerState& player = game.rt.data;
    const int bought = game.gSetting.VIPmax.atOrLast(player.cost.VIPlv).energyNum - player.buyTiliCount;
    return game.gSetting.tiliCost.atOrLast(bought + 1);
}

void buyStamina(Game& game, StaminaPayment payment, Then<> then) {
    const bool paysGold = payment == StaminaPayment::Gold;
    const Amount price = paysGold ? staminaPrice(game) : 1;
    game.dataNetMod.networkRequest({
        .data = command(game, "7004", {{"GoodsType", paysGold ? payWithGold : item::stamina}, {"GoodsNum", price}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            [&game, paysGold, price, then](const Reply&) {
                PlayerState& player = game.rt.data;
                if (paysGold) {
                    player.cost.gold -= price;
                } else {
                    player.treasure.take(item::stamina, 1);
                }
                --player.buyTiliCount;
                player.king.stamina += game.gSetting.treasure.at(item::stamina).effect;
                raiseCounter(game, Counter::StaminaRefills);
                then();
            },
    });
}

}  // namespace palace
