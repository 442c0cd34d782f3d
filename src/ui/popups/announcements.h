#pragma once

#include "rules/state/harem.h"
#include "ui/controls.h"

namespace palace {

/// Announces a newborn above every screen. Its button leads to the nursery.
void giveChildView(Game& game, Sex sex, Callback onClose = {}, bool spin = true);

/// Shows what the emperor's new level brings. `listener` runs when it is closed.
Handle<Group> showKingUpgrade(Game& game, Group& parent, Callback listener = {});

}  // namespace palace
