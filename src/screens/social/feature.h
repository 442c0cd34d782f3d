#pragma once

#include "ui/showcase.h"

namespace palace::social {

/// The ways into the events, rankings, achievements, gallery, mail and civilization, and the screens of the
/// progression and social features.
void registerSocial(Game& game, Showcases& showcases);

}  // namespace palace::social
