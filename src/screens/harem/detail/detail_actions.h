#pragma once

#include "core/net/request_layer.h"
#include "rules/harem/beauty_growth.h"
#include "ui/controls.h"

// What a beauty's detail screens ask of the server.
namespace palace::harem {

/// Raises her by a star, for the break-through levels that it consumes.
void starUpBeauty(Game& game, BeautyKey key, Callback then);

/// Has her leave the palace at `position`.
void leavePalace(Game& game, int position, Callback then);

/// Feeds her what `choice` holds, for the figures of `preview`. `then` gets the etiquette that she gained.
void serveBeauty(Game& game, BeautyKey key, const ServeChoice& choice, const ServePreview& preview, Then<Amount> then);

/// Equips one of the rank skills that she has learned.
void equipRankSkill(Game& game, BeautyKey key, int skill, Callback then);

}  // namespace palace::harem
