#pragma once

#include "screens/fightScene/battle/board.h"

namespace palace::fightScene {

/// Shows each event of the step at its time. The end of the fight is left to the scene.
void playStep(Board& board, const battle::Step& step);

}  // namespace palace::fightScene
