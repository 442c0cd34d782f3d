#pragma once

#include "screens/fightScene/battle/captions.h"

// What each action looks like. The engine says how long it takes, so none of these calls back.
namespace palace::fightScene {

void animateCommonAttack(Board& board, const battle::CommonAttack& attack);
void animateDodge(Board& board, const battle::Dodge& dodge);
void animateSkill(Board& board, const battle::SkillAttack& attack);
void animateHeal(Board& board, const battle::SkillHeal& heal);
void animateBuff(Board& board, const battle::SkillBuff& buff);

void showBuffEffect(Board& board, Slot slot, int effect);
/// Plays the effect once on each target, and updates the targets' bars.
void strikeTargets(Board& board, const Impacts& targets, int effect, double effectSpeed = 1);
/// Rains the effect on the ranks that face `caster`, with flashes and a quake.
void fullScreenSkillEffect(Board& board, Side caster, int effect);

}  // namespace palace::fightScene
