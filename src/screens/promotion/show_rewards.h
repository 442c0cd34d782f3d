#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/awards/award_claims.h"
#include "ui/controls.h"

namespace palace::claims {

/// Shows the awards of a claim one card at a time, then calls `onDone`. A dynamic gift is named `giftName` when one
/// is given, an item by its title and count, and anything else by its count.
void showRewards(Game& game, std::vector<AwardCard> rows, Callback onDone, std::optional<std::string> giftName = {});

}  // namespace palace::claims
