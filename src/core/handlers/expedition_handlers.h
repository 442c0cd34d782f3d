#pragma once

#include "core/handlers/load_context.h"
#include "core/handlers/state_differences.h"

namespace palace {

void loadCampaign(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadCampaignCrowds(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadHarbor(const LoadContext& context, const JsonReader& reply, PlayerState& state);

/// What the campaign's load brings, and the harbour's, the client's against the server's.
void compareCampaign(StateDifferences& found, const PlayerState& client, const PlayerState& server);
void compareHarbor(StateDifferences& found, const PlayerState& client, const PlayerState& server);

}  // namespace palace
