#pragma once

#include <functional>

#include "core/handlers/load_context.h"
#include "rules/state/court.h"

namespace palace {

class Game;

/// Reads the clock, the role, its standing state and the guide's progress, and returns the step that sets them.
/// Throws `JsonError` with nothing changed.
std::function<void()> readLoginSnapshot(Game& game, const JsonReader& reply);

/// The cooldowns of the free minister draws, from the row that the login and the mall both send.
Mall readMall(const LoadContext& context, const JsonReader& cardShoppingData);
/// From a list of blessing rows.
BlessingBuff readBlessings(const Calendar& calendar, const JsonReader& list);

void loadLevy(const LoadContext& context, const JsonReader& reply, PlayerState& state);

}  // namespace palace
