#pragma once

#include "base/json.h"
#include "realm/game/role.h"
#include "rules/tables/tables.h"

namespace palace::realm {

/// A role's ministers, lineup, consorts and sciences, as another player's client needs them to fight or view it.
Json opponentRecord(const Tables& tables, const Role& role);

}  // namespace palace::realm
