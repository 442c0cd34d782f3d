#pragma once

#include "core/handlers/load_context.h"
#include "core/handlers/state_differences.h"

namespace palace {

void loadMailGifts(const LoadContext& context, const JsonReader& reply, PlayerState& state);
/// What the first recharge brings, for the tasks screen to list.
void loadFirstPayGift(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadDailyTasks(const LoadContext& context, const JsonReader& reply, PlayerState& state);

/// What the day's tasks' load brings, the client's against the server's.
void compareDailyTasks(StateDifferences& found, const PlayerState& client, const PlayerState& server);

/// What the mail's gifts' load brings, the client's against the server's.
void compareMailGifts(StateDifferences& found, const PlayerState& client, const PlayerState& server);

}  // namespace palace
