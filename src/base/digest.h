#pragma once

#include <string>
#include <string_view>

namespace palace {

enum class Hash { Sha1, Sha256, Sha384, Sha512 };

// Each returns raw bytes; `toHex` makes them printable.
std::string digest(Hash hash, std::string_view data);
std::string hmac(Hash hash, std::string_view key, std::string_view data);

/// Unguessable bytes from the system, for keys and tokens. Game draws use `Random`.
std::string secureRandomBytes(std::size_t count);

}  // namespace palace
