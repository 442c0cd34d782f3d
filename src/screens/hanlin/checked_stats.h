#pragma once

#include "rules/attributes.h"
#include "rules/ids.h"

namespace palace {
class Game;
}

namespace palace::hanlin {

/// An owned minister's attributes and power. Shows the data-error notice when the tamper check fails.
MinisterStats checkedStats(Game& game, MinisterKey key);
/// The national strength, checked likewise.
Amount checkedStrength(Game& game);

}  // namespace palace::hanlin
