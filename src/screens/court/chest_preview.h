#pragma once

#include "platform/display/group.h"

namespace palace {
class Game;
}

namespace palace::court {

/// Shows what a sign-in chest holds.
void showChestPreview(Game& game, Group& parent, int chest);

}  // namespace palace::court
