#pragma once

#include "core/game.h"
#include "ui/showcase.h"

namespace palace::activity {

/// The invitation, the consumer rebate and the item exchange.
void registerEventRewards(Game& game, Showcases& showcases);

}  // namespace palace::activity
