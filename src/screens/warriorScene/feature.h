#pragma once

#include "ui/showcase.h"

namespace palace::arena {

void registerArena(Game& game);

}  // namespace palace::arena
