#pragma once

#include "ui/scenes/battle_scenes.h"

namespace palace {
class Game;
}

namespace palace::fightScene {

/// Fights the challenge, reports it, shows the result and returns to the arena.
void startArenaFight(Game& game, const ArenaChallenge& challenge);

}  // namespace palace::fightScene
