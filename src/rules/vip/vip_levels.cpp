/*
 * Turns the player's VIP level and gold bought into the progress toward the next level, the state
 * of a level's gift and the page to open on. The functions read only what they are given and
 * change nothing, so they may be called in any order.
 */
#include "rules/vip/vip_levels.h"

#include <algorithm>

namespace palace {

double VipProgress::ratio() const {
    constexpr double hairline = 0.001;
    if (bought <= 0 || needed <= 0) return hairline;
    // Capped at 1: 250 of 1000 gives 0.25, and 1500 of 1000 gives 1.0.
    return std::min(static_cast<double>(bought) / static_cast<double>(needed), 1.0);
}

std::optional<VipProgress> vipProgress(const Tables& tables, const Cost& cost) {
    const int next = cost.VIPlv + 1;
    if (next > tables.VIPmax.lastId()) return std::nullopt;
    return VipProgress{.bought = cost.buyGoldCount, .needed = tables.VIPmax.at(std::max(next, 1)).recharge};
}

VipGiftState vipGiftState(const PlayerState& player, int level) {
    if (level < 1 || level > player.cost.VIPlv) return VipGiftState::Locked;
    const auto place = static_cast<std::size_t>(level - 1);
    const bool claimed = place < player.VIPGift.size() && player.VIPGift[place];
    return claimed ? VipGiftState::Claimed : VipGiftState::Claimable;
}

int vipOpeningPage(const PlayerState& player, std::optional<int> level) {
    if (level) return *level;
    return player.cost.VIPlv > 1 ? player.cost.VIPlv : 1;
}

}  // namespace palace
