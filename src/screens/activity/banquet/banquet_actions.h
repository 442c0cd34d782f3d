#pragma once

#include "core/net/request_layer.h"

namespace palace::activity {

/// Holds the banquet, which sets the stamina and the time of the last banquet.
void holdBanquet(Game& game, Then<> then);

}  // namespace palace::activity
