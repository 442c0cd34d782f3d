#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace palace {

/// Standard base64 (RFC 4648), padded, without line breaks.
std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

/// Percent-encodes every byte but ASCII letters, digits and "-_.~".
std::string urlEscape(std::string_view text);
/// Percent-encodes only the bytes listed in `reserved`.
std::string percentEncode(std::string_view text, std::string_view reserved);
/// Undoes either, and reads "+" as a blank, as a form does. A broken escape stays as it is.
std::string urlUnescape(std::string_view text);

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

}  // namespace palace
