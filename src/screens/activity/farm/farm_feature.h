#pragma once

#include "ui/showcase.h"

namespace palace::activity {

/// The farm's view in the events hub, and its seed choice, raids and raid reports.
void registerFarm(Game& game, Showcases& showcases);

}  // namespace palace::activity
