#pragma once

#include "core/net/request_layer.h"
#include "ui/controls.h"

// The commands that open palaces and raise their levels. Each mirrors what the server confirmed.
namespace palace::harem {

enum class Payment { Silver, Gold };

/// Opens the next palace at the price of its site, in silver or in gold.
void openPalace(Game& game, Payment payment, Then<> then);

/// Sets the first idle builder to work on the palace at `position`.
void startUpgrade(Game& game, int position, Then<> then);

/// Ends the upgrade of the palace at `position`, whose time has run. `onLost` follows a failed connection.
void finishUpgrade(Game& game, int position, Then<> then, Callback onLost);

}  // namespace palace::harem
