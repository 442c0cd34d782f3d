#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

namespace palace::login {

/// No typed or device value is sent with its spaces.
std::string withoutSpaces(std::string_view text);

std::string deviceId(Game& game);

/// `form` with the operator and the device, as every command that makes an account or a role carries them.
Form withDeviceFields(Game& game, Form form);

}  // namespace palace::login
