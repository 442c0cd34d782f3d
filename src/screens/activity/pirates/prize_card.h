#pragma once

#include <string>

#include "platform/display/group.h"
#include "screens/activity/pirates/scenes.h"

namespace palace {
class Game;
}

namespace palace::activity {

/// A prize's card, centred at `at`, with a plate under it that names the count for the kinds that need one; an item's
/// count follows `itemLabel`. A prize that names no known thing draws nothing.
void createPrizeCard(Game& game, Group& parent, const PrizeRow& prize, const std::string& itemLabel, Point at);

}  // namespace palace::activity
