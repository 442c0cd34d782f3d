#pragma once

#include <optional>

#include "core/net/request_layer.h"
#include "rules/ids.h"
#include "ui/controls.h"

namespace palace::harem {

/// Seats a beauty in the palace at `position`, or without one empties it.
void sendOccupant(Game& game, int position, std::optional<BeautyKey> key, Callback then);

/// Promotes a beauty by one rank, which closes the guide's first chapter. `then` gets her new rank.
void request_4015(Game& game, BeautyKey key, Then<int> then);

/// Has a consort of a high rank give it up. `then` gets her new rank.
void request_4017(Game& game, BeautyKey key, Then<int> then);

}  // namespace palace::harem
