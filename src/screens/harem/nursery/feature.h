/*
 * Declares the one call that joins the nursery to the game.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::prince {

void registerNursery(Game& game, Showcases& showcases);

}  // namespace palace::prince
