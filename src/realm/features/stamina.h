#pragma once

#include "realm/game/context.h"

namespace palace::realm {

/// What replies call `KingTiLiTime`.
Seconds secondsToNextStamina(const Context& context);

}  // namespace palace::realm
