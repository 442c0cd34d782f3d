#pragma once

#include "ui/showcase.h"

namespace palace::activity {

/// The instance battles and the duels' defence reports.
void registerInstance(Game& game, Showcases& showcases);

}  // namespace palace::activity
