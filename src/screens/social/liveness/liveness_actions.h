#pragma once

#include "core/net/request_layer.h"
#include "rules/ids.h"

namespace palace::liveness {

/// Fetches the day's tasks and chests into `dailyTask`, on every call.
void getData(Game& game, Then<> then);

struct ChestAwards {
    Amount silver = 0;
    Amount gold = 0;
};

/// Opens a chest that the day's score has reached: the server names the silver and gold that it gave.
void claimLivenessChest(Game& game, int chestId, Then<ChestAwards> then);

}  // namespace palace::liveness
