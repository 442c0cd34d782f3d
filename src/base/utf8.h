#pragma once

#include <string>
#include <string_view>

namespace palace::utf8 {

/// Stands for each byte that is no part of a well-formed character.
inline constexpr char32_t replacement = U'\uFFFD';

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

bool isValid(std::string_view text);

/// The number of characters.
std::size_t length(std::string_view text);

/// The first `count` characters.
std::string prefix(std::string_view text, std::size_t count);

}  // namespace palace::utf8
