#pragma once

#include "core/net/request_layer.h"
#include "rules/promotion/recharge.h"

namespace palace::recharge {

/// The purchase that a confirmation reply reports. Throws `JsonError`, before anything has changed.
promotion::RechargeCredit readRechargeCredit(const Game& game, const Reply& reply);

/// Credits a purchase that the game server has confirmed. The recharge screen draws the new VIP level itself when it
/// is shown.
void call_rechargeSuccess(Game& game, const promotion::RechargeCredit& credit);

/// The new VIP level, on the recharge screen while it is shown.
void redrawShownVipPanel(Game& game);

/// Tells the player how much gold arrived.
void showRechargeSuccess(Game& game, const promotion::RechargeCredit& credit);

}  // namespace palace::recharge
