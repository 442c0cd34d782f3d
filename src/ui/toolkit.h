#pragma once

#include "ui/showcase.h"

namespace palace {

/// Readies a game for the toolkit: the font scale, the presenter, and the toast for a scene that does not exist.
void installToolkit(Game& game);

/// Adds a showcase for each piece of the toolkit.
void addToolkitShowcases(Showcases& showcases);

}  // namespace palace
