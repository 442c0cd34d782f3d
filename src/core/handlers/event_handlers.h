/*
 * Declares the loads that each replace one event's part of the player's state, and comparisons for
 * some of those parts.
 */
#pragma once

#include "core/handlers/load_context.h"
#include "core/handlers/state_differences.h"

namespace palace {

void loadOpenActivities(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadBanquet(const LoadContext& context, const JsonReader& reply, PlayerState& state);
// An empty Recharge leaves the state without an event.
void loadRechargeEvent(const LoadContext& context, const JsonReader& reply, PlayerState& state);
// An offer that has no status in the reply gets true, the same as one that cannot be bought.
void loadLimitedGoods(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadSeaEnvoy(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadInvitation(const LoadContext& context, const JsonReader& reply, PlayerState& state);
// Stores script, section and award level one higher than the reply has them.
void loadConquerWorld(const LoadContext& context, const JsonReader& reply, PlayerState& state);

/// What the loads of the banquet, the rebate event and the envoy bring, the client's against the server's.
void compareBanquet(StateDifferences& found, const PlayerState& client, const PlayerState& server);
void compareRechargeEvent(StateDifferences& found, const PlayerState& client, const PlayerState& server);
void compareSeaEnvoy(StateDifferences& found, const PlayerState& client, const PlayerState& server);

}  // namespace palace
