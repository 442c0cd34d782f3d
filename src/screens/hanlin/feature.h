#pragma once

#include "ui/showcase.h"

namespace palace::hanlin {

/// The roster, a minister's page and gear, and the lineup.
void registerHanlin(Game& game, Showcases& showcases);

}  // namespace palace::hanlin
