#pragma once

#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"

namespace palace::activity {

/// Fetches today's destination and the visits left.
void loadEnvoy(Game& game, Then<> then);
/// Sends an envoy to destination `activityId`, which brings the awards that `then` is given. `onFailed` runs when the
/// server refuses the visit or cannot be reached.
void makeVisit(Game& game, int activityId, Then<std::vector<AwardCard>> then, std::function<void()> onFailed);

}  // namespace palace::activity
