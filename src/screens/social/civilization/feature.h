/*
 * Declares the single call that adds this feature's scene.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::civilization {

void registerCivilization(Game& game, Showcases& showcases);

}  // namespace palace::civilization
