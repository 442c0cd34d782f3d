/*
 * Accepts a name only if it is valid UTF-8, has no blank or unseen character and can be drawn in
 * full; validity is tested before decoding.
 */
#include "rules/role_names.h"

#include <algorithm>

#include "base/utf8.h"

namespace palace {

bool isReadableName(std::string_view name, const std::function<bool(char32_t)>& canDraw) {
    if (!utf8::isValid(name)) return false;
    const std::u32string characters = utf8::decode(name);
    const auto isUnseen = [](char32_t character) { return utf8::isBlank(character) || utf8::isUnseenMark(character); };
    return std::ranges::none_of(characters, isUnseen) && std::ranges::all_of(characters, canDraw);
}

}  // namespace palace
