#pragma once

#include <string_view>

#include "platform/display/geometry.h"

namespace palace {

/// The 21 text colours that screens share, in the order of their numbers.
namespace color {
inline constexpr Color linen{206, 186, 167};     ///< 1
inline constexpr Color lilac{165, 134, 189};     ///< 2
inline constexpr Color plum{105, 48, 120};       ///< 3
inline constexpr Color slate{53, 72, 92};        ///< 4
inline constexpr Color jade{16, 137, 84};        ///< 5
inline constexpr Color ink{27, 12, 6};           ///< 6
inline constexpr Color umber{88, 72, 62};        ///< 7
inline constexpr Color apricot{255, 222, 180};   ///< 8
inline constexpr Color ivory{247, 236, 222};     ///< 9
inline constexpr Color willow{207, 234, 155};    ///< 10
inline constexpr Color amber{241, 195, 106};     ///< 11
inline constexpr Color brick{152, 70, 70};       ///< 12
inline constexpr Color silver{186, 186, 186};    ///< 13
inline constexpr Color lemon{252, 255, 102};     ///< 14
inline constexpr Color olive{112, 105, 82};      ///< 15
inline constexpr Color bronze{123, 71, 30};      ///< 16
inline constexpr Color walnut{103, 57, 21};      ///< 17
inline constexpr Color crimson{179, 8, 8};       ///< 18
inline constexpr Color pine{23, 83, 5};          ///< 19
inline constexpr Color turquoise{18, 198, 170};  ///< 20
inline constexpr Color magenta{188, 13, 199};    ///< 21

/// The usual light text on a dark panel.
inline constexpr Color parchment{223, 214, 194};
}  // namespace color

/// A palette colour by its number, for tables that name one. A number outside 1 to 21 gives `parchment`.
Color getColor(int number);

/// "green", "gold", "yellow", "topYellow", "greyWhite", "red", "white" or "whiteline"; any other name is "white".
Color namedColor(std::string_view name);

class Text;
void setFontColor(Text& text, std::string_view name);

}  // namespace palace
