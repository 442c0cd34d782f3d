#pragma once

#include "screens/fightScene/battle/board.h"

namespace palace::fightScene {

/// Also moves the number at the side of the board on.
void showRoundBanner(Board& board, int round);

/// The newcomer's head appears when the banner goes. Its times are the same at every speed.
void showReinforcementBanner(Board& board, Slot slot);

}  // namespace palace::fightScene
