#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"
#include "rules/promotion/promotions.h"

// The commands of the recharge rebate, the limited offers and the VIP packs. The events' views of the same offers
// call these too; each view draws the results in its own way.
namespace palace::promotions {

/// Claims a rebate tier (from 1), and returns the cards of its awards.
void claimRebateTier(Game& game, int tier, Then<std::vector<AwardCard>> then);

/// Fetches the limited offers into `timeLimit`.
void loadLimitedOffers(Game& game, Then<> then);

struct OfferOutcomes {
    Then<AwardCard> bought;           ///< charged and credited: what one purchase gave
    std::function<void()> refreshed;  ///< the server has replaced its offers since the list was fetched
    std::function<void()> lost;       ///< no answer that could be read
};

/// Buys the offer at `place` (from 0) of `timeLimit`. Any other refusal is told as the server words it.
void buyLimitedOffer(Game& game, std::size_t place, OfferOutcomes outcomes);

/// Fetches the gift packs that gold buys. It opens no veil, so the caller must be ready to have moved on.
void loadGiftPacks(Game& game, Then<std::vector<promotion::GiftPack>> then);

/// Buys a gift pack, and returns the cards of its awards.
void buyGiftPack(Game& game, const promotion::GiftPack& pack, Then<std::vector<AwardCard>> then);

}  // namespace palace::promotions
