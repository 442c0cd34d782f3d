/*
 * Declares the registration call for promotion, which takes the game and its showcases.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::promotion {

void registerPromotion(Game& game, Showcases& showcases);

}  // namespace palace::promotion
