#pragma once

#include "rules/state/harem.h"
#include "ui/controls.h"

namespace palace::harem {

/// The decree that names a beauty's new rank, above everything. The player seals it with a tap; then `onSealed` runs.
void showSealCeremony(Game& game, const Beauty& beauty, Callback onSealed);

}  // namespace palace::harem
