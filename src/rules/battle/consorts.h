#pragma once

#include <optional>

#include "rules/battle/fight.h"

// A side's part in the consort phase: one consort may step in with her own skill, and then with that of her rank.

namespace palace::battle {

/// The consort who steps in this round, if any does.
std::optional<Consort> rollConsort(Fight& fight, Side side);
bool rollRankSkill(Fight& fight, const Consort& consort);

double consortAttack(const Tables& tables, const Consort& consort);

/// Returns how long the skill takes to show; nothing when it is unknown or finds no living target.
std::optional<Delay> castConsortSkill(Fight& fight, Side side, const Consort& consort, int skillId);

}  // namespace palace::battle
