#pragma once

#include "ui/controls.h"
#include "ui/view.h"

namespace palace::hanlin {

/// Presents a minister with his new star and the talent that it brings. Once it has popped in, a tap closes it.
void promoteStarResult(Game& game, Group& parent, const Minister& minister, Callback onClosed);

}  // namespace palace::hanlin
