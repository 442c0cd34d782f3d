#pragma once

#include "screens/fightScene/battle/board.h"

namespace palace::fightScene {

/// The consort appears in a burst of petals, and then her skill takes effect.
void animateConsortSkill(Board& board, const battle::ConsortSkill& cast);

}  // namespace palace::fightScene
