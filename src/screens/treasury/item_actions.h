#pragma once

// What the bag's rows do. An action whose result is drawn from no candidates sends nothing.

#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"

namespace palace::treasury {

using Awards = std::vector<AwardCard>;

/// Gives the silver, diplomacy or exploit that was gained.
void useCurrencyItem(Game& game, int itemId, Amount count, Then<Amount> then);
/// Gives the config id of the new strategy.
void combineStrategyScroll(Game& game, int itemId, Then<int> then);
/// Gives the config id of the new equipment.
void makeFromRecipe(Game& game, int itemId, Then<int> then);

void openItemBox(Game& game, int itemId, Then<Awards> then);
void combineItem(Game& game, int itemId, Then<Awards> then);
void combineFragment(Game& game, int itemId, Then<Awards> then);
void openDynamicGift(Game& game, int giftId, Then<Awards> then);

}  // namespace palace::treasury
