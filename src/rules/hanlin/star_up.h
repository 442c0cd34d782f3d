#pragma once

#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// A minister born with four stars pays for his fifth with duplicates; any other pays with items.
bool paysWithDuplicates(const Minister& minister);

/// The break-through levels that a star-up by duplicates consumes.
int duplicatesNeeded(const Tables& tables, const Minister& minister);

/// The items that a star-up costs. None at a total star from which there is no star-up.
std::vector<ItemCount> starUpMaterials(int totalStar);

/// Whether the player has what the minister's next star costs.
bool canAffordStarUp(const Tables& tables, const PlayerState& state, const Minister& minister);

/// Whether the lineup would pass the command cap with this minister one star higher.
bool starUpPassesCommandCap(const Tables& tables, const PlayerState& state, MinisterKey key);

/// Takes the price and adds the star.
void applyStarUp(const Tables& tables, PlayerState& state, MinisterKey key);

}  // namespace palace
