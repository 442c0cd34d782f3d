#pragma once

#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"

namespace palace::harbor {

void buildDock(Game& game, int dock, Then<> then);
/// Fetches the reward boards the first time; afterwards `then` runs at once.
void loadSeaBoards(Game& game, Then<> then);
void sendVoyage(Game& game, int dock, int sea, Then<> then);
void useDiplomacyItem(Game& game, Then<> then);
void speedUpWithItem(Game& game, int dock, Then<> then);
void finishWithGold(Game& game, int dock, Amount price, Then<> then);
void openChest(Game& game, int dock, Then<std::vector<AwardCard>> then);

}  // namespace palace::harbor
