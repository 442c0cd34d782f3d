#pragma once

#include <utility>

#include "core/handlers/load_context.h"
#include "core/handlers/state_differences.h"
#include "rules/state/ministers.h"

namespace palace {

std::pair<MinisterKey, Minister> readMinisterRow(const Tables& tables, const JsonReader& json);

void loadMinisters(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadAffairs(const LoadContext& context, const JsonReader& reply, PlayerState& state);

/// What the ministers' load brings, the client's against the server's.
void compareMinisters(StateDifferences& found, const PlayerState& client, const PlayerState& server);

}  // namespace palace
