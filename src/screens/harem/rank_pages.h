#pragma once

#include "ui/controls.h"

// The rank court's two pages of explanations.
namespace palace::harem {

/// The skill and the bonuses of a rank.
void showRankDetails(Game& game, Group& parent, int rank);

void showRankRules(Game& game, Group& parent);

}  // namespace palace::harem
