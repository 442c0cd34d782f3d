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

/// The space and its wider kinds.
bool isBlank(char32_t character);
/// A character that draws nothing of its own, or changes how its neighbours look: a control or format character
/// (direction overrides, zero-width ones), a filler or a variation selector.
bool isUnseenMark(char32_t character);

/// The first `count` characters.
std::string prefix(std::string_view text, std::size_t count);

}  // namespace palace::utf8
