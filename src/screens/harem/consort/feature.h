#pragma once

#include "core/game.h"
#include "ui/showcase.h"

namespace palace::harem {

/// The consort's pop-ups, for the tour.
void registerConsort(Game& game, Showcases& showcases);

}  // namespace palace::harem
