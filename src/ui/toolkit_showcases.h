#pragma once

#include "ui/showcase.h"

namespace palace {

/// Adds a showcase for each piece of the toolkit. Each draws on a backdrop of its own inside the current scene.
void addToolkitShowcases(Showcases& showcases);

}  // namespace palace
