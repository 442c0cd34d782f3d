#pragma once

#include <vector>

#include "rules/awards/award_card.h"
#include "ui/view.h"

namespace palace::tasks {

/// Floats a daily task's awards up the screen one after another, and holds touches off meanwhile.
void showClaimAwards(Game& game, Group& parent, const std::vector<AwardCard>& awards);

}  // namespace palace::tasks
