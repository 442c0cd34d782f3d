#pragma once

#include "core/net/request_layer.h"
#include "rules/ids.h"

// A queue is named by its index in `government`.
namespace palace::hanlin {

void dispatchMinister(Game& game, std::size_t queue, MinisterKey minister, Then<> then);

/// Takes an hour off for one item.
void hastenAffair(Game& game, std::size_t queue, Then<> then);
/// Ends the task at once, for the price that the player was shown.
void finishAffair(Game& game, std::size_t queue, Amount gold, Then<> then);

// These two draw a task, and send nothing when there is none to draw.

/// `then` gets the exploit earned.
void collectAffair(Game& game, std::size_t queue, Then<Amount> then);
void buyAffairQueue(Game& game, Then<> then);

}  // namespace palace::hanlin
