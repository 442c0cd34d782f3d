#pragma once

#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"

// Chests are numbered from 1, in the order of the strip.
namespace palace::court {

enum class ChestState { Locked, Claimable, Claimed };

ChestState chestState(const Game& game, int chest);
/// Empty when the server has given it none.
std::vector<AwardCard> chestAwards(const Game& game, int chest);

/// Moves the sign-in state on to today when it belongs to an earlier day, and starts a new month afresh.
void turnCalendar(Game& game);

void signToday(Game& game, Then<> then);
void claimSignChest(Game& game, int chest, Then<std::vector<AwardCard>> then);

}  // namespace palace::court
