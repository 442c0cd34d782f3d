#pragma once

#include "screens/fightScene/battle/duel_store.h"

namespace palace {
class Game;
}

namespace palace::fightScene {

DuelStore& duelStore(Game& game);

/// Fights a strategy duel, reports it, shows the result and returns to the events screen.
void startDuelFight(Game& game, const DuelOpponent& opponent);

}  // namespace palace::fightScene
