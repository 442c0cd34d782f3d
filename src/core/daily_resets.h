#pragma once

#include <functional>
#include <string_view>

// What the client renews by itself when the day changes while it runs. Each happens once between two restarts.

namespace palace {

class Game;

/// Renews the daily allowances when the hour of the day has fallen below the hour of the login.
void cleanData(Game& game);

/// Runs `reset` when the day of the month is no longer that of the login. `name` tells one reset from another.
void dataReduction(Game& game, std::string_view name, const std::function<void()>& reset);

}  // namespace palace
