/*
 * Declares the single entry point that registers the activity screens.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::activity {

void registerActivity(Game& game, Showcases& showcases);

}  // namespace palace::activity
