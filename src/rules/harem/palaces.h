#pragma once

#include <optional>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// The ten palaces of the harem, by their position from 1, and who sits in them.
namespace palace::harem {

enum class SiteStatus {
    Empty,     ///< a palace without a beauty
    Occupied,  ///< a palace with one
    Openable,  ///< the next site to build on
    Waiting,   ///< gained, but behind a site that is still bare
    Locked,
};

/// The sites that the king's level and the VIP level have gained.
struct GainedSites {
    int all = 0;
    int byVip = 0;
};
GainedSites gainedSites(const Tables& tables, const PlayerState& player);

SiteStatus siteStatus(const PlayerState& player, GainedSites gained, int position);

/// The king level at which a locked site opens; nothing when only a VIP level opens it.
std::optional<int> unlockingLevel(const Tables& tables, GainedSites gained, int position);

/// Throws `std::out_of_range` for a palace that is not built.
const Palace& palaceAt(const PlayerState& player, int position);

void seatBeauty(const Tables& tables, PlayerState& player, BeautyKey key, int position);
/// Whoever sat there loses her intimacy.
void emptyPalace(PlayerState& player, int position);

/// Counts every beauty's sons and daughters anew.
void countChildren(PlayerState& player);

}  // namespace palace::harem
