/*
 * Turns a fixed table of lawn pictures into a sprite sheet, and finds a picture's frame by its
 * name. Both functions rely on the same row order.
 */
#include "screens/harem/grass_sheet_info.h"

#include <algorithm>
#include <array>

namespace palace::harem::grassSheetInfo {

namespace {

constexpr Size sheetSize{1860, 1010};

struct Lawn {
    std::string_view name;
    Rect source;
    std::optional<Size> untrimmed;
};

// Rows follow the names as text, so 10.png is frame 2 and 2.png is frame 3. Moving a row renumbers
// the frames.
constexpr std::array lawns{
    Lawn{"1.png", {536, 2, 460, 266}, Size{460, 265}},    Lawn{"10.png", {2, 436, 356, 336}, Size{355, 337}},
    Lawn{"2.png", {998, 2, 798, 256}, Size{800, 256}},    Lawn{"3.png", {360, 436, 508, 270}, Size{507, 269}},
    Lawn{"4.png", {870, 270, 502, 262}, Size{501, 261}},  Lawn{"5.png", {676, 708, 504, 268}},
    Lawn{"6.png", {2, 2, 532, 432}, Size{531, 431}},      Lawn{"7.png", {1182, 534, 498, 262}, Size{497, 262}},
    Lawn{"8.png", {1374, 260, 440, 258}, Size{439, 257}}, Lawn{"9.png", {2, 774, 672, 232}},
};

}  // namespace

SpriteSheet getSheet() {
    SpriteSheet sheet{.size = sheetSize};
    for (const Lawn& lawn : lawns) {
        // A lawn with no untrimmed size takes that of its source: 5.png is 504 by 268.
        sheet.frames.push_back({.source = lawn.source, .size = lawn.untrimmed.value_or(lawn.source.size())});
    }
    return sheet;
}

std::optional<int> getFrameIndex(std::string_view name) {
    const auto lawn = std::ranges::find(lawns, name, &Lawn::name);
    // An unknown name gives an empty result, not frame 0.
    if (lawn == lawns.end()) return {};
    return static_cast<int>(lawn - lawns.begin()) + 1;
}

}  // namespace palace::harem::grassSheetInfo
