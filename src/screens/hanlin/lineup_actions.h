#pragma once

#include "core/net/request_layer.h"
#include "rules/hanlin/lineup.h"

namespace palace::hanlin {

/// The lineup picker's choice so far. It lasts through visits to a minister's screens.
Selection& selectedMinisterCards(Game& game);

/// Exchanges two slots. `onEnded` runs however the request ends.
void swapSlots(Game& game, std::size_t first, std::size_t second, std::function<void()> onEnded);

/// Sends the picker's lineup, which closes the guide's chapter on lineups.
void confirmLineup(Game& game, const Lineup& lineup, Then<> then);

void equip(Game& game, MinisterKey minister, int kind, GoodsKey piece, Then<> then);
/// Empties one of a minister's four slots.
void takeOff(Game& game, MinisterKey minister, int slot, Then<> then);

}  // namespace palace::hanlin
