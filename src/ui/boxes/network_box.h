#pragma once

#include "core/presenter.h"

namespace palace {

class Game;

/// Tells of a failed request, above every screen. Closing it after a lost login starts over.
void openNetworkBox(Game& game, NetworkFault fault);

/// Keeps the open boxes answerable when something has just covered the screen.
void raiseNetworkBoxes(Game& game);

}  // namespace palace
