#pragma once

#include <string>
#include <string_view>

#include "base/random.h"

namespace palace::login {

/// One of the `surnames`, which are joined by ",", and then one or two of the `characters`.
std::string randomRoleName(Random& random, std::string_view surnames, std::string_view characters);

}  // namespace palace::login
