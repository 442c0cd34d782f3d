#pragma once

#include <string>
#include <string_view>

namespace palace::realm {

/// "COST$SALT$HASH": scrypt with a fresh salt and 2^`cost` rounds.
std::string hashPassword(std::string_view password, int cost);

bool passwordMatches(std::string_view password, std::string_view stored);

}  // namespace palace::realm
