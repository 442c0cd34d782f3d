#pragma once

#include <cstddef>

#include "core/game.h"
#include "platform/display/group.h"

namespace palace::prince {

/// A whole page on the child of a seat in its juvenile stage: the time to its coming of age, its ability and its
/// mother. Its back button takes it away.
void showChildPage(Game& game, Group& parent, std::size_t seat);

}  // namespace palace::prince
