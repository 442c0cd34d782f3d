#pragma once

#include <vector>

#include "rules/achievement.h"
#include "rules/awards/award_card.h"
#include "rules/awards/award_rows.h"

namespace palace {

struct AppliedAwards {
    std::vector<AwardCard> cards;  ///< one for each row, in order
    Reached reached;               ///< the achievement stages that the awards completed
};

/// Mirrors a grant in the player state: totals replace its figures, counts are added to them.
/// Equipment is stored even in a full bag. The rows' config ids must be in `tables`.
AppliedAwards applyAwards(const Tables& tables, PlayerState& state, const std::vector<AwardRow>& rows);

}  // namespace palace
