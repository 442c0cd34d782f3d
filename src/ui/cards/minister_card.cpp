/*
 * Draws a minister, or an enemy with its own portrait, in layers: base, back frame, portrait,
 * front frame and star column. The star count is settled first, because it picks the frame images,
 * decides on the heroine's special portrait and fills the column. Level digits are a separate
 * call, made after the drawing, so that a card can replace them without being redrawn; both use
 * the same back frame size and so must be given the same card size.
 */
#include <fmt/format.h>

#include "rules/tables/tables.h"
#include "ui/cards/card_faces.h"
#include "ui/pieces/image_number.h"

namespace palace::cards {

namespace {

struct MinisterLayout {
    Size size;
    double portraitScale;
    // Names the portrait variant for this size; an empty one means the file named by the id alone.
    const char* portraitSuffix;
    const char* heroineSuffix;  ///< follows the other once the heroine has five stars
    double starSide;
    double starGap;
    double starTop;
    double columnInset;
};

// One entry for each value of CardSize, in that order. The head's star measures are 0 because it
// has no star column.
constexpr std::array layouts{
    MinisterLayout{{92, 116}, 0.95, "-1", "-2", 13, 3, 7, 6},
    MinisterLayout{{110, 140}, 0.95, "-1", "-2", 14, 5, 10, 8},
    MinisterLayout{{256, 326}, 0.95, "", "-0-2", 30, 15, 22, 15},
    MinisterLayout{{86, 86}, 0.9, "-2", "-2", 0, 0, 0, 0},
    MinisterLayout{{100, 120}, 0.9, "", "-0-2", 13, 5, 7, 6},
};

Size scaled(Size size, double factor) {
    return {size.width * factor, size.height * factor};
}

// The head's back frame is smaller than its card, 77.4 instead of 86. The level digits are placed
// by this size too, so a change here moves them.
Size backFrameSize(CardSize size) {
    return scaled(forSize(layouts, size).size, size == CardSize::Head ? 0.9 : 1);
}

void addStarColumn(Group& card, const MinisterLayout& layout, int stars) {
    const Size column{0.14 * layout.size.width, 0.7 * layout.size.height};
    const double centerX = layout.columnInset + column.width / 2;
    card.addImage(starColumnImage, column, {centerX, 0.05 * layout.size.width, ReferencePoint::TopCenter});
    for (int slot = 0; slot < stars; ++slot) {
        // Stars hang from their top edge: on a medium card they start at y 10, 29 and 48, all
        // centred on x 15.7.
        card.addImage(starImage, {layout.starSide, layout.starSide},
                      {centerX, slot * (layout.starGap + layout.starSide) + layout.starTop, ReferencePoint::TopCenter});
    }
}

}  // namespace

void drawMinister(const Tables& tables, Group& card, const CardOptions& options) {
    // An enemy has no minister row, and brings its own portrait and stars.
    const MinisterRow* const row = tables.minister.find(options.setID);
    // Past this line there is either a row, or both a portrait and a star level. The two choices
    // below rely on that: they read the row only when the option is absent.
    if (!row && !(options.headImgid && options.starlv)) return;
    const int portraitId = options.headImgid ? *options.headImgid : row->imgId;
    // A given star level replaces the table's, and the added stars are then ignored. The result
    // stays between 1 and the highest star, as it names the frame's image files.
    const int stars =
        std::clamp(options.starlv ? *options.starlv : row->starLevel + options.addedStarlv, 1, highestStar);

    const MinisterLayout& layout = forSize(layouts, options.sizeID);
    const bool isHead = options.sizeID == CardSize::Head;
    const Point center{layout.size.width / 2, layout.size.height / 2};
    const std::string frame = fmt::format("image/hanlin/headImgs/{}/{}", isHead ? 2 : 1, stars);
    const bool isCrownedHeroine = options.setID == mainMinisterConfigId && stars == highestStar;
    // With portrait 7, the heroine at the highest star uses "7-0-2.png" on a large card and
    // "7-1-2.png" on a medium one; below that star they are "7.png" and "7-1.png".
    const std::string portrait = fmt::format("image/hanlin/image/{}{}{}.png", portraitId, layout.portraitSuffix,
                                             isCrownedHeroine ? layout.heroineSuffix : "");

    card.addImage(baseImage, layout.size, center)->setVisible(!isHead);
    card.addImage(frame + "_1.png", backFrameSize(options.sizeID), center);
    // Moved down by 5 from the centre, or up by 3 on a head, and added between the two halves of
    // the frame.
    card.addImage(portrait, scaled(layout.size, layout.portraitScale), {center.x, center.y + (isHead ? -3 : 5)});
    card.addImage(frame + "_2.png", {layout.size.width, 1.01 * layout.size.height}, center);
    if (!isHead) addStarColumn(card, layout, stars);
}

Handle<Group> drawMinisterLevel(Group& card, int level, CardSize size) {
    const Size frame = backFrameSize(size);
    auto digits = newImgNum(card, std::to_string(level), "image/hanlin/lv/", -3);
    digits->setReferencePoint(ReferencePoint::BottomLeft);
    // Held by the bottom left corner, so more digits extend to the right. On a medium card this is
    // (5.5, 134.4).
    digits->setPosition({0.05 * frame.width, 0.96 * frame.height});
    if (size == CardSize::Large) digits->setScale(1.5);
    return digits;
}

}  // namespace palace::cards
