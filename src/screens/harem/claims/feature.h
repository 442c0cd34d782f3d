#pragma once

#include "ui/showcase.h"

namespace palace::harem {

/// The claims screen and the fragment screen, which only each other's tabs open, and their reveal.
void registerBeautyClaims(Game& game, Showcases& showcases);

}  // namespace palace::harem
