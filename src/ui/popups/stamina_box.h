#pragma once

#include "ui/controls.h"

namespace palace {

/// Offers a stamina refill for an item or for gold.
void remindInfo(Game& game, Group& parent, Callback onBought = {});

}  // namespace palace
