#include "rules/role_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/utf8.h"

namespace palace {
namespace {

/// Characters that draw as nothing, or change how their neighbours look: controls, formats, blanks, fillers and
/// variation selectors.
constexpr auto unseen = std::to_array<std::pair<char32_t, char32_t>>({
    {0x0000, 0x0020},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
    {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFF},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
});

bool isUnseen(char32_t character) {
    return std::ranges::any_of(
        unseen, [character](const auto& range) { return range.first <= character && character <= range.second; });
}

}  // namespace

bool isReadableName(std::string_view name, const std::function<bool(char32_t)>& canDraw) {
    if (!utf8::isValid(name)) return false;
    const std::u32string characters = utf8::decode(name);
    return std::ranges::none_of(characters, isUnseen) && std::ranges::all_of(characters, canDraw);
}

}  // namespace palace
