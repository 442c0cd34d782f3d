/*
 * Declares the one call that registers the treasury's scenes and entrance.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::treasury {

void registerTreasury(Game& game, Showcases& showcases);

}  // namespace palace::treasury
