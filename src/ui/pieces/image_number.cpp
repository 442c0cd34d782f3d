/*
 * Turns text and amounts into rows of pictures, one for each character, by joining a prefix, the
 * character and the file ending. The row builders differ in how they advance: by the width of the
 * picture just drawn, or by a fixed step. The floating gain label combines an icon with a row of
 * the first kind and removes itself when its animation completes.
 */
#include "ui/pieces/image_number.h"

#include <fmt/format.h>

#include "ui/view.h"

namespace palace {

namespace {

constexpr std::string_view goldenFigures = "image/diligence/num/";

std::string pictureOf(std::string_view prefix, char character) {
    return fmt::format("{}{}.png", prefix, character);
}

}  // namespace

Handle<Group> newImgNum(Group& parent, std::string_view value, std::string_view prefix, double gap) {
    auto row = parent.addGroup();
    double x = 0;
    for (const char character : value) {
        // The advance follows the real width, so narrow and wide characters sit equally close.
        // With a gap of -5, a picture 20 wide puts the next one at 15.
        x += row->addImage(pictureOf(prefix, character), {x, 0, ReferencePoint::CenterLeft})->width() + gap;
    }
    return row;
}

Handle<Group> changeScoreToImage(Group& parent, Amount value, Point start, std::string_view prefix, double step) {
    constexpr std::size_t mostDigits = 10;
    auto row = parent.addGroup();
    // The sign is dropped before the digits are taken, so -45 draws a 4 and a 5. From x 100 with a
    // step of 20 they are centred at 120 and 140.
    for (const char digit : std::to_string(std::abs(value)).substr(0, mostDigits)) {
        start.x += step;
        row->addImage(pictureOf(prefix, digit), start);
    }
    return row;
}

Handle<Group> numberUsingImage(Group& parent, std::string_view text, const DigitRowOptions& options) {
    auto row = parent.addGroup();
    double x = options.start.x;
    for (const char character : text) {
        // The scale does not enter the spacing, so a caller who enlarges the figures must widen
        // the spacing too.
        row->addImage(pictureOf(goldenFigures, character), {x, options.start.y, ReferencePoint::CenterLeft})
            ->setScale(options.scale);
        x += options.spacing;
    }
    return row;
}

Handle<Group> animation2(Game& game, const std::string& icon, Amount gain, Point start) {
    auto label = topLayer(game).addGroup(start);
    const double iconWidth = label->addImage(icon, {0, 0, ReferencePoint::CenterLeft})->width();
    newImgNum(*label, fmt::format("+{}", gain), goldenFigures, 0)->setX(iconWidth);
    // The target is the parent's y, so it counts from the start: 300 ends at 270.
    label->animate(
        {.time = 1500ms, .delay = 200ms, .y = start.y - 30, .alpha = 0, .onComplete = [label] { label->remove(); }});
    return label;
}

}  // namespace palace
