/*
 * Turns the server's confirmation of a purchase into changes to the player's data and the screen.
 * Reading, crediting and drawing are separate calls, so a caller can let a bad reply throw before
 * it credits anything.
 */
#include "screens/recharge/recharge_crediting.h"

#include "base/row_reader.h"
#include "core/achievements.h"
#include "core/game.h"
#include "core/handlers/login_snapshot.h"
#include "screens/recharge/recharge_scene.h"
#include "screens/recharge/texts.h"
#include "ui/boxes/alert_view.h"

namespace palace::recharge {

promotion::RechargeCredit readRechargeCredit(const Game& game, const Reply& reply) {
    promotion::RechargeCredit credit{
        .AddGold = reply.amount("AddGold"),
        .Gold = reply.amount("Gold"),
        .Money = reply.number("Money"),
        .BuyGold = reply.amount("BuyGold"),
    };
    const auto buffs = reply.find("Buff");
    // Without a "Buff" part, both buffs stay as `RechargeCredit` starts them.
    if (!buffs) return credit;
    // Only the kinds that the reply names replace the player's.
    const BlessingBuff named = readBlessings(game.platform.calendar(), *buffs);
    for (const JsonReader& row : buffs->elements()) {
        const int kind = RowReader{row}.integer();
        // A reply with a row of kind 1 alone fills `buff_small` and leaves `buff_big` untouched;
        // other kinds are passed over.
        if (kind == 1) credit.buff_small = named.buff_small;
        if (kind == 2) credit.buff_big = named.buff_big;
    }
    return credit;
}

void call_rechargeSuccess(Game& game, const promotion::RechargeCredit& credit) {
    // Lowers the flag that the recharge screen raised when the purchase began.
    game.rt.iscooguo = false;
    promotion::creditRecharge(game.gSetting, game.rt.data, credit);
    raiseCounter(game, Counter::GoldBought, credit.BuyGold);
}

void redrawShownVipPanel(Game& game) {
    // The cast gives null for any other scene, and then nothing is drawn.
    if (auto* shown = dynamic_cast<RechargeScene*>(game.platform.scenes().current().get())) shown->redrawVipPanel(true);
}

void showRechargeSuccess(Game& game, const promotion::RechargeCredit& credit) {
    const auto& text = game.gString;
    alertView(game, {.text = {text[texts::rechargeSucceeded],
                              text[texts::received] + std::to_string(credit.AddGold) + text[texts::ingots]}});
}

}  // namespace palace::recharge
