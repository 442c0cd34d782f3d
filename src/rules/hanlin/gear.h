#pragma once

// Putting on and taking off. Whoever or whatever a slot names but the player no longer owns is passed over.

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// A minister's slots are numbered by the kinds of equipment, and the gem's comes last.
inline constexpr int ministerGemSlot = 4;

/// False for a piece that is made for another minister.
bool canWear(const Tables& tables, const Minister& minister, const Goods& piece);

/// Takes the piece from its wearer, and frees the one that it replaces.
void putOnGoods(PlayerState& state, MinisterKey minister, int kind, GoodsKey piece);
void putOnGem(PlayerState& state, MinisterKey minister, GemKey gem);

void emptySlot(PlayerState& state, MinisterKey minister, int slot);

}  // namespace palace
