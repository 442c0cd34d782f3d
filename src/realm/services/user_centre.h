#pragma once

#include <string>
#include <string_view>

#include "realm/store/database.h"

namespace palace::realm {

/// Registers accounts and logs them in: a plain form comes in, plain JSON goes out.
std::string answerUserCentre(Database& database, int passwordCost, std::string_view form);

}  // namespace palace::realm
