#pragma once

#include "core/net/request_layer.h"

namespace palace::activity {

/// Fetches the rivals once; afterwards `then` runs at once, from what the duels' store holds.
void loadRivals(Game& game, Then<> then);
/// Pays for a new set of rivals. The silver goes at once, and comes back when the request fails.
void refreshRivals(Game& game, Then<> then);
/// Spends one of the day's challenges, and then fights the rival at `index` of the store's list.
void challengeRival(Game& game, std::size_t index);
/// Spends a war flag for a challenge beyond the day's, and then fights the rival at `index`.
void challengeWithFlag(Game& game, std::size_t index);

}  // namespace palace::activity
