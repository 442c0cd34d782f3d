/*
 * Declares the single call that makes the achievement screen known to a game.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::achievements {

void registerAchievements(Game& game, Showcases& showcases);

}  // namespace palace::achievements
