/*
 * Declares the call that registers the harbor with a game.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::harbor {

void registerHarbor(Game& game, Showcases& showcases);

}  // namespace palace::harbor
