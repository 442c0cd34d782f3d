#pragma once

#include <optional>

#include "core/net/request_layer.h"
#include "rules/ids.h"

namespace palace {

enum class StaminaPayment { Item, Gold };

/// The gold price of today's next stamina purchase.
Amount staminaPrice(const Game& game);

struct StaminaPurchase {
    StaminaPayment payment = StaminaPayment::Item;
    Amount goldPrice = 0;    ///< as it was shown to the player
    std::optional<int> cap;  ///< of the stamina after the purchase
};

/// Refills stamina for one stamina item, or for gold.
void buyStamina(Game& game, const StaminaPurchase& purchase, Then<> then);

}  // namespace palace
