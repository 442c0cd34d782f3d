/*
 * Declares the call that adds the harem to the game.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::harem {

void registerHarem(Game& game, Showcases& showcases);

}  // namespace palace::harem
