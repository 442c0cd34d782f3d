#pragma once

#include <optional>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// How far the gold bought has come toward the next VIP level. Empty at the top level.
struct VipProgress {
    Amount bought = 0;  ///< all the gold ever bought
    Amount needed = 0;  ///< for the next level, in all
    [[nodiscard]] Amount missing() const { return needed > bought ? needed - bought : 0; }
    /// The bar's fill: a hairline while nothing is bought.
    [[nodiscard]] double ratio() const;
};
std::optional<VipProgress> vipProgress(const Tables& tables, const Cost& cost);

enum class VipGiftState { Locked, Claimable, Claimed };

/// The gift of VIP level `level`, from 1. A level that the server's list leaves out counts as unclaimed.
VipGiftState vipGiftState(const PlayerState& player, int level);

/// The page that the VIP pages open on: the given one, else the player's level above 1, else the first.
int vipOpeningPage(const PlayerState& player, std::optional<int> level);

}  // namespace palace
