#pragma once

#include "ui/showcase.h"

namespace palace::social {

/// The ways into the events, rankings, achievements, gallery, mail and civilization, and the screens of those that
/// are built. A way into one that is not ends in the notice that the screen is not open.
void registerSocial(Game& game, Showcases& showcases);

}  // namespace palace::social
