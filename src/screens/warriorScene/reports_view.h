#pragma once

#include "ui/view.h"

namespace palace::arena {

/// The player's battle reports, in pages. The view is empty until the server has sent them.
Handle<Group> zhanbaoView(Game& game, Group& parent);

}  // namespace palace::arena
