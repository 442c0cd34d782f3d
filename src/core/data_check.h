#pragma once

namespace palace {

class Game;

/// Runs the tamper check, and covers the game with the data-error notice when it fails. True when all is well.
bool detect_beautyLv(Game& game);

}  // namespace palace
