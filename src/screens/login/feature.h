#pragma once

#include "ui/showcase.h"

namespace palace::login {

void registerLogin(Game& game, Showcases& showcases);

}  // namespace palace::login
