#pragma once

#include "realm/game/context.h"

namespace palace::realm {

/// The cap of diplomacy, which grows with the realm's prosperity.
int maxDiplomacy(const Context& context);

}  // namespace palace::realm
