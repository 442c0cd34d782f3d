/*
 * Converts a player's state to JSON for the store, and back again.
 */
#pragma once

#include "base/json.h"
#include "base/json_reader.h"
#include "rules/state/player_state.h"

namespace palace::realm {

Json encodePlayer(const PlayerState& player);
PlayerState decodePlayer(const JsonReader& stored);

}  // namespace palace::realm
