#pragma once

#include "platform/display/group.h"

namespace palace::login {

/// Dims the screen and swallows its touches while the route service or the user centre is asked.
Handle<Group> addSpinnerVeil(Group& parent);

}  // namespace palace::login
