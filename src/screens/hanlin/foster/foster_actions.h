#pragma once

#include <array>

#include "core/net/request_layer.h"
#include "rules/ids.h"

namespace palace::hanlin {

/// The changes of attack, defence and troops. Each may be negative.
using FosterRoll = std::array<int, 3>;

bool canAffordFosterRoll(const Game& game);

/// Spends the items. The minister changes only if the roll is kept.
void rollFoster(Game& game, MinisterKey key, Then<FosterRoll> then);
void keepFosterRoll(Game& game, MinisterKey key, const FosterRoll& roll, Then<> then);

}  // namespace palace::hanlin
