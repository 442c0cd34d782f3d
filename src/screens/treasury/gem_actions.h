/*
 * Declares the gem commands, each of which calls `then` after the local data has changed.
 */
#pragma once

#include "core/net/request_layer.h"
#include "rules/ids.h"

namespace palace::treasury {

void washGem(Game& game, GemKey gem, GemKey material, Then<> then);
void upgradeGem(Game& game, GemKey gem, GemKey first, GemKey second, Then<> then);
void setGemIn(Game& game, MinisterKey minister, GemKey gem, Then<> then);

}  // namespace palace::treasury
