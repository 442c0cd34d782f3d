#pragma once

#include "core/net/request_layer.h"
#include "rules/ids.h"

namespace palace::court {

struct LevyYield {
    Amount silver = 0;
    int mult = 1;  ///< above 1 for a critical levy and for every forced one
};

enum class LevyPayment { Token, Gold };

/// The most levies that can be held, and the forced levies of a day, at the player's VIP level.
int levyMax(const Game& game);
int forcedLeviesADay(const Game& game);

/// The gold price of the day's next forced levy.
Amount forcedLevyPrice(const Game& game);
/// The silver that science adds to every roll.
Amount scienceLevyBonus(const Game& game);
/// The time left of the running period.
Seconds secondsToNextLevy(const Game& game);

/// Credits the levies whose periods have passed.
void regenerateLevies(Game& game);

/// `onLost` runs after a transport error.
void sendLevy(Game& game, Then<LevyYield> then, std::function<void()> onLost);
void sendForcedLevy(Game& game, LevyPayment payment, Then<LevyYield> then);

}  // namespace palace::court
