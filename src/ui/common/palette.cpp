/*
 * Turns colour numbers and colour names from data into `Color` values, with `parchment` as the
 * shared fallback, so a lookup cannot fail.
 */
#include "ui/common/palette.h"

#include <array>
#include <utility>

#include "platform/display/text.h"

namespace palace {

Color getColor(int number) {
    using namespace color;
    // The position is the number less one, so inserting an entry renumbers those after it.
    constexpr std::array palette{linen,   lilac,  plum,   slate,   jade,  ink,       umber,
                                 apricot, ivory,  willow, amber,   brick, silver,    lemon,
                                 olive,   bronze, walnut, crimson, pine,  turquoise, magenta};
    // The comparison copes with the signed and unsigned mix. 3 reads index 2, `plum`, while 0 and
    // 22 give `parchment`.
    return number >= 1 && std::cmp_less_equal(number, palette.size()) ? palette[number - 1] : parchment;
}

Color namedColor(std::string_view name) {
    constexpr std::pair<std::string_view, Color> colors[] = {
        {"green", {4, 152, 0}},         {"gold", {199, 160, 111}},      {"yellow", {240, 177, 75}},
        {"topYellow", {236, 197, 147}}, {"greyWhite", {177, 188, 177}}, {"red", {167, 23, 0}},
        {"whiteline", {255, 255, 255}},
    };
    // Names must match exactly, including case.
    for (const auto& [known, value] : colors) {
        if (known == name) return value;
    }
    return color::parchment;
}

void setFontColor(Text& text, std::string_view name) {
    text.setColor(namedColor(name));
}

}  // namespace palace
