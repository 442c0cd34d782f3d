#pragma once

// Each takes the keys of pieces that the player owns.

#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"
#include "rules/ids.h"

namespace palace::treasury {

void strengthen(Game& game, GoodsKey key, Then<> then);
/// Strengthens as far as the silver goes. The server decides how far that is.
void strengthenAtOneTap(Game& game, GoodsKey key, Then<> then);

Amount totalYield(const Game& game, const std::vector<GoodsKey>& keys);
/// Hands on what the pieces have yielded.
void decompose(Game& game, const std::vector<GoodsKey>& keys, Then<std::vector<AwardCard>> then);

void enchant(Game& game, GoodsKey key, Then<> then);
void rerollEnchantment(Game& game, GoodsKey key, Then<> then);

}  // namespace palace::treasury
