/*
 * Declares the one call that hooks up the court's screens.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::court {

void registerCourt(Game& game, Showcases& showcases);

}  // namespace palace::court
