#pragma once

#include <string_view>

#include "platform/display/geometry.h"
#include "platform/display/text.h"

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

// The other colours that screens use, lightest first within each family.
// Whites, greys and browns
inline constexpr Color blush{236, 216, 216};
inline constexpr Color cream{255, 238, 184};
inline constexpr Color vanilla{253, 236, 201};
inline constexpr Color foam{255, 251, 226};
inline constexpr Color bisque{255, 216, 168};
inline constexpr Color buff{255, 224, 173};
inline constexpr Color wheat{255, 219, 173};
inline constexpr Color tan{211, 182, 141};
inline constexpr Color sand{208, 199, 185};
inline constexpr Color camel{187, 143, 90};
inline constexpr Color pearl{225, 225, 225};
inline constexpr Color mist{200, 200, 200};
inline constexpr Color pewter{180, 180, 180};
inline constexpr Color ash{165, 165, 165};
inline constexpr Color stone{153, 143, 143};
inline constexpr Color pumice{138, 140, 138};
inline constexpr Color graphite{88, 87, 87};
inline constexpr Color charcoal{39, 39, 39};
inline constexpr Color soot{43, 42, 34};
inline constexpr Color chestnut{78, 42, 0};
inline constexpr Color sepia{64, 54, 35};
// Yellows and oranges
inline constexpr Color butter{249, 255, 159};
inline constexpr Color primrose{225, 229, 160};
inline constexpr Color pear{225, 242, 104};
inline constexpr Color canary{248, 239, 89};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color citrine{225, 225, 0};
inline constexpr Color honey{240, 206, 87};
inline constexpr Color marigold{254, 204, 95};
inline constexpr Color saffron{236, 196, 74};
inline constexpr Color tawny{240, 160, 95};
inline constexpr Color tangerine{242, 143, 0};
inline constexpr Color orange{221, 140, 60};
inline constexpr Color persimmon{224, 123, 61};
inline constexpr Color cinnamon{205, 102, 17};
// Reds and pinks
inline constexpr Color coral{255, 130, 110};
inline constexpr Color salmon{255, 120, 100};
inline constexpr Color vermilion{255, 96, 80};
inline constexpr Color red{255, 0, 0};
inline constexpr Color scarlet{225, 0, 0};
inline constexpr Color garnet{160, 20, 20};
inline constexpr Color maroon{110, 30, 10};
inline constexpr Color oxblood{68, 17, 17};
inline constexpr Color fuchsia{255, 0, 255};
// Greens
inline constexpr Color mint{110, 240, 110};
inline constexpr Color lime{0, 255, 0};
inline constexpr Color spring{54, 255, 41};
inline constexpr Color grass{61, 150, 8};
inline constexpr Color fern{0, 120, 0};
inline constexpr Color spruce{14, 84, 45};
inline constexpr Color forest{15, 64, 0};
inline constexpr Color meadow{50, 148, 50};
inline constexpr Color clover{61, 146, 74};
inline constexpr Color sandstone{240, 160, 95};
}  // namespace color

/// The text styles that screens share.
namespace styles {
inline constexpr TextStyle heading{.size = 32, .color = color::amber, .bold = true};     ///< of a page or a panel
inline constexpr TextStyle name{.size = 30, .color = color::amber, .bold = true};        ///< of a row or a card
inline constexpr TextStyle title{.size = 28, .color = color::amber, .bold = true};       ///< of a box
inline constexpr TextStyle subheading{.size = 27, .color = color::amber, .bold = true};  ///< within a box
inline constexpr TextStyle message{.size = 27, .color = color::apricot};                 ///< the lines of a box
inline constexpr TextStyle body{.size = 26, .color = color::apricot};                    ///< a line on a panel
inline constexpr TextStyle caption{.size = 24, .color = color::apricot};                 ///< a label beside a value
}  // namespace styles

/// A palette colour by its number, for tables that name one. A number outside 1 to 21 gives `parchment`.
Color getColor(int number);

/// "green", "gold", "yellow", "topYellow", "greyWhite", "red", "white" or "whiteline"; any other name is "white".
Color namedColor(std::string_view name);

void setFontColor(Text& text, std::string_view name);

}  // namespace palace
