#pragma once

#include "core/game.h"

namespace palace::login {

/// From now on, and on every screen: notes the running time at suspension and exit, and on resume takes the server's
/// time and starts over from the login after a long absence or on a new day. A second call does nothing.
void watchLifecycle(Game& game);

/// Blocks the game when the device reports a cheat tool.
void watchForCheatTools(Game& game);

}  // namespace palace::login
