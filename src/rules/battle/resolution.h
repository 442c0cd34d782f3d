#pragma once

#include "rules/battle/fight.h"

// The arithmetic of one action by the fighter in `attackIndex`. Chances are in per cent.

namespace palace::battle {

bool rollSkillTrigger(Fight& fight);

double hitChance(const Fight& fight, Slot target);
double critChance(const Fight& fight, Slot target);

double attackValue(const Fight& fight);
double defenceValue(const Fight& fight, Slot target);

/// Both are before a critical and before the talents that change a blow.
Amount commonAttackDamage(const Fight& fight, Slot target);
double skillAttackDamage(const Fight& fight, Slot target);

/// What the caster's skill heals, before a target's own bonus.
Amount skillHealAmount(const Fighter& caster);

/// Rolls the skill's status onto each target, reseeding the generator from the clock for each.
/// `inflict` is what the caster's enchantments add to the chance.
void applySkillStatus(Fight& fight, const SkillRow& skill, const Slots& targets, const ByStatus& inflict = {});

}  // namespace palace::battle
