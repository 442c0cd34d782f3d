#pragma once

#include <functional>

#include "rules/ids.h"

namespace palace {

class Game;

/// Tells the server the national strength if it has changed, and then calls `next`, however the exchange went.
void judgeNationalStrengthChange(Game& game, Amount power, std::function<void()> next = {});

}  // namespace palace
