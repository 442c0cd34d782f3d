#pragma once

// The item bag's pop-ups.

#include "rules/ids.h"
#include "ui/controls.h"

namespace palace::treasury {

/// An item's picture on its dark mount.
void addItemPicture(Group& parent, int pictureId, Point center);

/// Asks whether one of a currency item is to be used, or all.
void useCountBox(Game& game, Group& parent, int itemId, const std::function<void(Amount count)>& onUse);

/// Shows a recipe's materials, and makes its equipment from them. `itemId` must be a recipe.
void fusionPanel(Game& game, Group& parent, int itemId, const Callback& onMade);

void revealStrategy(Game& game, int strategyId);

}  // namespace palace::treasury
