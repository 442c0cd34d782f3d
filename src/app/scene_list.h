#pragma once

#include "ui/showcase.h"

namespace palace {

/// Registers every scene of the game, and returns the showcases.
Showcases registerFeatures(Game& game);

}  // namespace palace
