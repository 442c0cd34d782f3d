#pragma once

#include "platform/display/group.h"

namespace palace {
class Game;
}

namespace palace::promotion {

/// The court's place for the first-recharge gift: its button while the gift is unclaimed, and its panel, which leads
/// to the recharge screen until the player has paid and then claims the gift.
Handle<Group> firstGift(Game& game, Group& parent);

}  // namespace palace::promotion
