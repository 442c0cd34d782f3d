/*
 * Prices a stamina refill and carries it out: a request first, and then, in the steps that handle
 * its reply, the changes to the local player state. Payment, remaining purchases and stamina are
 * changed together in one step, before the caller's continuation. Neither function checks that the
 * player can pay or has purchases left, so callers must do so first.
 */
#include "ui/popups/stamina_actions.h"

#include "core/achievements.h"
#include "core/game.h"

namespace palace {

Amount staminaPrice(const Game& game) {
    const PlayerState& player = game.rt.data;
    // The state counts purchases left, not made. With an allowance of 5 and 3 left, 2 were bought
    // and the third price applies; past the table's end the last price holds.
    const int bought = game.gSetting.VIPmax.atOrLast(player.cost.VIPlv).energyNum - player.buyTiliCount;
    return game.gSetting.tiliCost.atOrLast(bought + 1);
}

void buyStamina(Game& game, const StaminaPurchase& purchase, Then<> then) {
    const bool paysGold = purchase.payment == StaminaPayment::Gold;
    const Amount price = paysGold ? purchase.goldPrice : 1;
    game.dataNetMod.networkRequest({
        .data = command(game, "7004", {{"GoodsType", paysGold ? payWithGold : item::stamina}, {"GoodsNum", price}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply&) { return game.gSetting.treasure.at(item::stamina).effect; },
                              [&game, paysGold, price, cap = purchase.cap](int gained) {
                                  PlayerState& player = game.rt.data;
                                  if (paysGold) {
                                      player.cost.gold -= price;
                                  } else {
                                      player.treasure.take(item::stamina, 1);
                                  }
                                  --player.buyTiliCount;
                                  player.king.stamina += gained;
                                  // The cap applies to the sum: 95 plus 10 under a cap of 100
                                  // gives 100.
                                  if (cap && player.king.stamina > *cap) player.king.stamina = *cap;
                                  raiseCounter(game, Counter::StaminaRefills);
                              },
                              then),
    });
}

}  // namespace palace
