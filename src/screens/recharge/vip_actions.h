#pragma once

#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"

namespace palace::recharge {

/// Claims the gift of a VIP level that the player has reached, and returns its cards.
void claimVipGift(Game& game, int level, Then<std::vector<AwardCard>> then);

/// Buys one item of the item shop, and returns the new gold.
void buyShopItem(Game& game, int itemId, Then<> then);

}  // namespace palace::recharge
