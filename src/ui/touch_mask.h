#pragma once

#include "base/duration.h"

// The one invisible blocker that screens raise between a release and what follows from it.
namespace palace {

class Game;

/// Raises it above everything, in place of one that is up.
void createMask(Game& game);
void removeMask(Game& game);

/// Raises it, and takes it down after `time` whatever becomes of the screen.
void maskTouchesFor(Game& game, Millis time);

}  // namespace palace
