/*
 * Declares the call that makes the arena known to the game.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::arena {

void registerArena(Game& game, Showcases& showcases);

}  // namespace palace::arena
