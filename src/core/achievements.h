#pragma once

#include "rules/achievement.h"

namespace palace {

class Game;

/// Shows a banner for each stage that a rule has reported. True when there was one.
bool announce(Game& game, const Reached& reached);

/// Judge a counter, after changing it or as it stands. True when a stage became claimable.
bool achieveJudge(Game& game, Counter counter);
bool raiseCounter(Game& game, Counter counter, Amount by = 1);
bool setCounter(Game& game, Counter counter, Amount value);

}  // namespace palace
