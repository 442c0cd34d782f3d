#pragma once

#include <functional>

#include "base/duration.h"
#include "platform/time/task.h"
#include "rules/state/player_state.h"

namespace palace {

class Game;

/// Regeneration stops here, whatever the level.
inline constexpr int staminaCap = 100;

struct StaminaCountdowns {
    Seconds nextPoint = 0;
    Seconds full = 0;
};

/// The time to the next point, and until stamina reaches `energyMax`.
StaminaCountdowns staminaCountdowns(const Game& game, int energyMax);

/// Credits the points of the periods that have passed, and carries over the part of one.
void regenerateStamina(Game& game, int energyMax);

/// The one-second tick that regenerates stamina on every screen. The top bar starts it.
class StaminaClock {
public:
    /// Hears each tick: the countdowns as they stood before it, and the share of a full bar after it.
    using Watcher = std::function<void(const StaminaCountdowns&, double ratio)>;

    /// Starts the tick unless it runs or stamina is full, and replaces the watcher.
    void start(Game& game, Watcher watcher);
    void stop() { timer_.cancel(); }

private:
    void listener(Game& game, int energyMax);

    Task timer_;
    Watcher watcher_;
    /// The server's period start can be trusted only until stamina has been full or the tick has run.
    bool periodIsStale_ = false;
};

void cancelTiliTimer(Game& game);

}  // namespace palace
