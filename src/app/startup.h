#pragma once

namespace palace {

class Game;

/// Readies the guide, the user file, the channel's store purchase and the volume, then shows the splash and enters
/// the login scene.
void startUp(Game& game);

}  // namespace palace
