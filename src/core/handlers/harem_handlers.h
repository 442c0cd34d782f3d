#pragma once

#include <utility>

#include "core/handlers/load_context.h"
#include "core/handlers/state_differences.h"
#include "rules/state/harem.h"

namespace palace {

/// A beauty as her row gives her: not seated, and her children not counted.
std::pair<BeautyKey, Beauty> readBeautyRow(const Tables& tables, const JsonReader& json);
std::pair<ChildKey, Child> readChildRow(const Calendar& calendar, const JsonReader& json);

void loadHarem(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadChildren(const LoadContext& context, const JsonReader& reply, PlayerState& state);
void loadBeautyClaims(const LoadContext& context, const JsonReader& reply, PlayerState& state);

/// What the harem's load brings, and the children's, the client's against the server's.
void compareHarem(StateDifferences& found, const PlayerState& client, const PlayerState& server);
void compareChildren(StateDifferences& found, const PlayerState& client, const PlayerState& server);

}  // namespace palace
