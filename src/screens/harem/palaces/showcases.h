#pragma once

#include "ui/showcase.h"

namespace palace::harem {

/// The palace works' pop-ups, each over the screen that is shown.
void addPalaceShowcases(Showcases& showcases);

}  // namespace palace::harem
