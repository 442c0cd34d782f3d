#pragma once

#include <optional>

#include "base/random.h"
#include "rules/battle/fight_info.h"

namespace palace::battle {

/// Straight ahead where possible; the front row shields the back row.
std::optional<Slot> selectCommonTarget(const FightInfo& info, Slot attacker);

/// The side that a skill is meant for, when somebody of `casterSide` casts it.
Side targetSide(const SkillRow& skill, Side casterSide);

/// The living targets of a minister's skill. The two column rules always face the other side, even for a heal.
Slots selectSkillTargets(const FightInfo& info, Random& random, const SkillRow& skill, Slot caster);

/// The living targets on `side` by any rule. The column rules follow `column`.
Slots selectTargets(const FightInfo& info, Random& random, TargetRule rule, Side side, int column);

}  // namespace palace::battle
