/*
 * Declares the call that registers the invasion's page, scenes and showcases.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::activity {

void registerPirates(Game& game, Showcases& showcases);

}  // namespace palace::activity
