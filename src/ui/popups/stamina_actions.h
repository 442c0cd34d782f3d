#pragma once

#include "core/net/request_layer.h"
#include "rules/ids.h"

namespace palace {

enum class StaminaPayment { Item, Gold };

/// The gold price of today's next stamina purchase.
Amount staminaPrice(const Game& game);

/// Refills stamina for one stamina item, or for gold.
void buyStamina(Game& game, StaminaPayment payment, Then<> then);

}  // namespace palace
