/*
 * Declares the call that registers the offices' scenes and guide showcase.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::hanlin {

void registerOffices(Game& game, Showcases& showcases);

}  // namespace palace::hanlin
