#pragma once

#include <optional>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace::promotion {

/// What the game server reports of a purchase of gold that it has confirmed.
struct RechargeCredit {
    Amount AddGold = 0;  ///< what the player is told arrived
    Amount Gold = 0;     ///< the new total
    double Money = 0;    ///< the money paid
    Amount BuyGold = 0;  ///< the gold bought, which counts toward the VIP level and the rebate
    /// The blessings that the purchase brings. One that is not named stays as it was.
    std::optional<Blessing> buff_small;
    std::optional<Blessing> buff_big;
};

struct VipRise {
    int from = 0;
    int to = 0;
};

/// Books a confirmed purchase, and adds at once what a higher VIP level gives a day. The achievement counter is the
/// caller's, since judging it shows a banner.
VipRise creditRecharge(const Tables& tables, PlayerState& player, const RechargeCredit& credit);

}  // namespace palace::promotion
