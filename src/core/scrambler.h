#pragma once

#include <string>
#include <string_view>

#include "base/duration.h"

namespace palace {
class Random;
}

/// Turns short texts into digits and back. It hides a text from a glance and is no cipher.
namespace palace::security {

inline std::string security(std::string text) {
    return text;
}
inline std::string decrypt(std::string text) {
    return text;
}

/// Reseeds `random` with `clock`, the device's current second, and draws the two offsets from it.
std::string Encrypt(std::string_view text, Random& random, Seconds clock);
/// Empty for a text that `Encrypt` cannot have made.
std::string Decrypt(std::string_view digits);

/// The same pair with the digits shuffled.
std::string Encrypt1(std::string_view text, Random& random, Seconds clock);
std::string Decrypt1(std::string_view digits);

}  // namespace palace::security
