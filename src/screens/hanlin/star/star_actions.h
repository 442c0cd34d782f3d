#pragma once

#include "core/net/request_layer.h"
#include "rules/state/ministers.h"

namespace palace::hanlin {

/// Raises a minister by one star. `lineup` is the lineup as it is to be afterwards.
void promoteStar(Game& game, MinisterKey key, const Lineup& lineup, Then<> then);

}  // namespace palace::hanlin
