#pragma once

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// Renews what a new day renews: favour, board turns, palace interactions and stamina purchases.
void renewDailyAllowances(const Tables& tables, PlayerState& state);

}  // namespace palace
