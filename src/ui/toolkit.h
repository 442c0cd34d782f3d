#pragma once

namespace palace {

class Game;

/// Readies a game for the toolkit: the font scale, the presenter, and the toast for a scene that does not exist.
void installToolkit(Game& game);

}  // namespace palace
