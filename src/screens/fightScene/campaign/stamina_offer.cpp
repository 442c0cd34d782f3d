/*
 * Configures the common stamina box for the campaign, with its own texts, frame and cap, and hands
 * the caller's callback on to it.
 */
#include "screens/fightScene/campaign/stamina_offer.h"

#include "ui/hub/stamina_clock.h"
#include "ui/popups/stamina_box.h"

namespace palace::campaign {

namespace {

// A refill by item and one by gold share text 24; the other entries each have their own.
constexpr StaminaBoxTexts offerTexts{
    .refilledByItem = {"fightScene", 24},
    .refilledByGold = {"fightScene", 24},
    .tooLittleGold = {"fightScene", 25},
    .offerRecharge = {"fightScene", 26},
    .noPurchasesLeft = {"fightScene", 27},
    .vipBuysMore = {"fightScene", 28},
    .title = {"fightScene", 29},
    .itemEffect = {"fightScene", 30},
    .itemsOwned = {"fightScene", 31},
    .lacking = {"fightScene", 32},
    .priceStart = {"fightScene", 33},
    .priceEnd = {"fightScene", 34},
    .goldEffect = {"fightScene", 35},
    .goldOwned = {"fightScene", 36},
};
constexpr BoxSpec offerFrame{.y = 260, .height = 210, .images = frames::popup};
constexpr double rechargeY = 350;

}  // namespace

void showStaminaBox(Game& game, Group& parent, Callback onBought) {
    // The spec refers to nothing of the caller's: it is built from constants for each call, so
    // only the callback differs between offers.
    const StaminaBoxSpec spec{.texts = offerTexts, .frame = offerFrame, .rechargeY = rechargeY, .cap = staminaCap};
    addStaminaBox(game, parent, spec, std::move(onBought));
}

}  // namespace palace::campaign
