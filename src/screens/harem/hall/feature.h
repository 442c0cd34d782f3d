/*
 * Declares the one call that registers the hall and its showcases.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::harem {

void registerBeautyHall(Game& game, Showcases& showcases);

}  // namespace palace::harem
