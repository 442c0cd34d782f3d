#pragma once

#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"

namespace palace::promotion {

/// Claims the first-recharge gift, once the player has paid, and returns its cards.
void claimFirstPayGift(Game& game, Then<std::vector<AwardCard>> then);

}  // namespace palace::promotion
