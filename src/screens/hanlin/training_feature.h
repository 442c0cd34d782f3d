#pragma once

#include "ui/showcase.h"

namespace palace::hanlin {

/// Fostering, inheritance, star promotion and government affairs.
void registerTraining(Game& game, Showcases& showcases);

}  // namespace palace::hanlin
