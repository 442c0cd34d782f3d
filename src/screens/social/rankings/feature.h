/*
 * Declares the call that adds the rankings screen to a game.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::rankings {

void registerRankings(Game& game, Showcases& showcases);

}  // namespace palace::rankings
