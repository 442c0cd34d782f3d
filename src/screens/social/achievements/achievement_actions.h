#pragma once

#include "core/net/request_layer.h"
#include "rules/tables/court_rows.h"

namespace palace::achievements {

/// A stage that the server has let the player claim.
struct ClaimedStage {
    int row = 0;
    int stage = 0;
    const AchievementStage* goal = nullptr;  ///< its awards, all of them given
};

/// Claims the first claimable stage of the row and gives its awards.
void claimAchievement(Game& game, int row, Then<ClaimedStage> then);

}  // namespace palace::achievements
