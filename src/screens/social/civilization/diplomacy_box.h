#pragma once

#include "core/game.h"
#include "ui/controls.h"

namespace palace::civilization {

/// Offers the diplomacy item for the points that a node lacks; `onUsed` runs once one has been used.
void showDiplomacyBox(Game& game, Group& parent, Callback onUsed);

}  // namespace palace::civilization
