#pragma once

#include "ui/showcase.h"

namespace palace::social {

/// The ways into the events, rankings, achievements, gallery, mail and civilization. Their screens are not built
/// yet, so each way ends in the notice that the screen is not open.
void registerSocial(Game& game, Showcases& showcases);

}  // namespace palace::social
