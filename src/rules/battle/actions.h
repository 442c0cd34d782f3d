#pragma once

#include "rules/battle/fight.h"

// The two things that the fighter in `attackIndex` can do. Each writes all its effects, tells its events and returns
// how long its animation takes.

namespace palace::battle {

Delay commonAttack(Fight& fight);

/// A skill that finds no living target becomes a common attack.
Delay castSkill(Fight& fight);

}  // namespace palace::battle
