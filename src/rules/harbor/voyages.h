#pragma once

#include "rules/harbor/harbor_tables.h"
#include "rules/state/player_state.h"

namespace palace::harbor {

enum class DockState { Locked, Buildable, Idle, Sailing, Arrived };

DockState dockState(const Tables& tables, const PlayerState& state, int dock, Seconds now);

/// How long the dock's voyage takes in all; 0 when it has none, or one to a sea that the table lacks.
Seconds voyageLength(const Tables& tables, const Dock& dock);
/// 0 once the voyage is over.
Seconds secondsToArrival(const Tables& tables, const Dock& dock, Seconds now);

/// What one speed-up item takes off a voyage.
Seconds speedUpSeconds(const Tables& tables);
/// The gold that ends a voyage: the price of as many items as would.
Amount finishingPrice(const Tables& tables, Seconds remaining, Amount itemPrice);

// Both are 0 for a sea that the server has not listed.
int voyagesMade(const PlayerState& state, int sea);
int voyagesAllowed(const PlayerState& state, int sea);

/// Books a departure, but not its price.
void startVoyage(PlayerState& state, int dock, int sea, Seconds now);

/// The diplomacy after one diplomacy item, which stops at `cap`.
int diplomacyAfterItem(const Tables& tables, int diplomacy, int cap);

}  // namespace palace::harbor
