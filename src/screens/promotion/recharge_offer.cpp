/*
 * Opens an alert with two texts, the shortage and the question, whose OK listener goes straight to
 * the recharge scene.
 */
#include "screens/promotion/recharge_offer.h"

#include "core/game.h"
#include "screens/promotion/draw_texts.h"
#include "ui/boxes/alert_view.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/view.h"

namespace palace::promotion {

void offerRecharge(Game& game) {
    alertView(game, {.text = {game.gString[draw_texts::tooLittleGold], game.gString[draw_texts::askRecharge]},
                     .okListener = [&game] { gotoScene(game, scene::recharge); }});
}

}  // namespace palace::promotion
