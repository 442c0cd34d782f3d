/*
 * Declares the liveness registration, which the social feature calls.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::liveness {

void registerLiveness(Game& game, Showcases& showcases);

}  // namespace palace::liveness
