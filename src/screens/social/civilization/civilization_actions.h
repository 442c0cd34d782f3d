#pragma once

#include "core/net/request_layer.h"

namespace palace::civilization {

/// Lights the next node of an opened tier, which the caller has checked the points for; `then` gets the tier's new
/// count of lit nodes.
void lighten_Civilization(Game& game, int tier, Then<int> then);
/// Opens the tier after the newest, which the caller has checked may open; `then` gets its number.
void upgrade_civilization(Game& game, Then<int> then);

}  // namespace palace::civilization
