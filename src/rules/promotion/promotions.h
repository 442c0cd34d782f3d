#pragma once

#include <string>
#include <vector>

#include "rules/state/player_state.h"

// What the promotions and their twins among the events decide alike: when a rebate tier can be claimed, whether an
// offer or a pack can be paid for, and what a bought offer books.
namespace palace::promotion {

enum class TierState {
    Short,  ///< the gold bought during the event is below the tier's threshold
    Claimable,
    Claimed,
};

/// Tier numbers run from 1, in the order of `Condition`.
TierState tierState(const RechargeEvent& event, int tier);

enum class Shortfall { None, Gold, Silver };

/// What the player lacks to pay for the offer.
Shortfall offerShortfall(const PlayerState& player, const LimitedOffer& offer);

/// Takes the offer's price and gives its goods: a gift that the player has never owned comes with the offer's name and
/// description. The bought mark is the server's to send.
void bookOffer(PlayerState& player, const LimitedOffer& offer);

/// A gift pack of the VIP packs, as the gift list lists it.
struct GiftPack {
    int id = 0;
    std::string name;
    std::string description;
    Amount price = 0;  ///< in gold
    int vip = 0;       ///< the VIP level needed; 0 for none, and then it is sold once a day

    bool operator==(const GiftPack&) const = default;
};

/// Whether the player's VIP level opens the pack.
bool isPackOpen(const PlayerState& player, const GiftPack& pack);

}  // namespace palace::promotion
