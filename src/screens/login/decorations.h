#pragma once

#include "base/random.h"
#include "platform/display/group.h"

namespace palace::login {

/// Now and then lets a petal drift across `parent`. Meant to be called once a frame.
void maybeDropFlower(Group& parent, Random& random);

/// The colour that goes with a server's state.
Color serverStateColor(int state);

}  // namespace palace::login
