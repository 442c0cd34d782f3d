#pragma once

#include "ui/controls.h"

namespace palace::campaign {

/// Offers the stamina that a fight or a sweep lacks. A purchase fills it up to 100 at most.
void showStaminaBox(Game& game, Group& parent, Callback onBought);

}  // namespace palace::campaign
