#pragma once

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// Whether an owned minister or beauty has a level that no play can reach.
bool isTampered(const Tables& tables, const PlayerState& state);

}  // namespace palace
