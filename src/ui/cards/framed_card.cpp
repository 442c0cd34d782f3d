// Gems, strategies and equipment: a picture between a base and a cover, with a column of stars.
#include <fmt/format.h>

#include "rules/tables/tables.h"
#include "ui/cards/card_faces.h"
#include "ui/pieces/image_number.h"

namespace palace::cards {

namespace {

// The star and icon measures belong to one card size each. The first star's centre is starTop
// below the card's top edge.
struct FramedLayout {
    Size size;
    double starSide;
    double starGap;
    double starTop;
    double iconScale;

    [[nodiscard]] Point center() const { return {size.width / 2, size.height / 2}; }
    // The area inside the border, centred on the card. At 110 by 140 it starts at (5.225, 6.65)
    // and measures 99.55 by 126.7.
    [[nodiscard]] Rect picture() const {
        constexpr double share = 0.905;
        return {size.width * (1 - share) / 2, size.height * (1 - share) / 2, size.width * share, size.height * share};
    }
};

// Small, medium and large; forSize gives the large entry to every size above.
constexpr std::array layouts{
    FramedLayout{{92, 116}, 0.8 * 13, 5, 15, 0.8},
    FramedLayout{{110, 140}, 0.8 * 16, 5, 20, 1},
    FramedLayout{{256, 326}, 0.8 * 39, 10, 45, 2},
};

// The order matters: the cover has to come last to lie over the picture's edges.
void addFramedPicture(Group& card, const FramedLayout& layout, const std::string& image) {
    const Rect picture = layout.picture();
    card.addImage(baseImage, layout.size, layout.center());
    card.addImage(image, {picture.width, picture.height}, layout.center());
    card.addImage("image/hanlin/other/cardTop.png", layout.size, layout.center());
}

// Counts in half stars, so that levels and whole stars share one routine.
void addStarColumn(Group& card, const FramedLayout& layout, int halfStars) {
    const Rect picture = layout.picture();
    const Size column{0.14 * picture.width, 0.7 * picture.height};
    const double centerX = picture.x + 0.04 * picture.width + column.width / 2;
    card.addImage(starColumnImage, column, {centerX, picture.y + 0.05 * picture.width, ReferencePoint::TopCenter});

    // Five half stars fill slots 0 and 1; slot 2 is the half one, as 5 is 2 * 2 + 1, and slot 3
    // fails 6 < 5. The first condition keeps the column at the highest star however large the
    // number is.
    for (int slot = 0; slot < highestStar && 2 * slot < halfStars; ++slot) {
        const bool isHalf = halfStars == 2 * slot + 1;
        card.addImage(isHalf ? "image/common/star3.png" : starImage, {layout.starSide, layout.starSide},
                      {centerX, slot * (layout.starGap + layout.starSide) + layout.starTop});
    }
}

/// A gem or a strategy of level 0 already has half a star.
void addLevelStars(Group& card, const FramedLayout& layout, std::optional<int> level) {
    // Level 0 gives one half star and level 3 gives two whole ones. Without a level even the
    // column's background is left out.
    if (level) addStarColumn(card, layout, *level + 1);
}

void addEnchantLevel(Group& card, const FramedLayout& layout, int level) {
    const Rect picture = layout.picture();
    const auto badge = newImgNum(card, fmt::format("+{}", level), "image/common/number/aqua/");
    // Held by its top right corner, so a longer number grows to the left and stays inside the
    // picture.
    badge->setReferencePoint(ReferencePoint::TopRight);
    badge->setPosition({picture.x + picture.width, picture.y});
    // The medium card is the measure: 0.8 there, and about 1.86 on a large card, where the width
    // is 256 / 110 of it.
    badge->setScale(layout.size.width / 110 * 0.8, layout.size.height / 140 * 0.8);
}

}  // namespace

// No table is consulted, so any id gets a frame and the image path built from it.
void drawGem(Group& card, const CardOptions& options) {
    const FramedLayout& layout = forSize(layouts, options.sizeID);
    addFramedPicture(card, layout, fmt::format("image/treasure/gems/{}.jpg", options.setID));
    addLevelStars(card, layout, options.starlv);
}

void drawStrategy(Group& card, const CardOptions& options) {
    const FramedLayout& layout = forSize(layouts, options.sizeID);
    // Without a star level the first background is used, yet no star column is drawn.
    addFramedPicture(card, layout, fmt::format("image/hanlin/strategy/bg{}.png", options.starlv.value_or(1)));
    addLevelStars(card, layout, options.starlv);
    // The scroll's own picture appears only on a card that was given a name or a count; otherwise
    // the background and the stars are all there is.
    if (!options.name && !options.count) return;
    // Placed at the image's own size and then scaled to suit the card, unlike the framed picture,
    // which is given a fixed size.
    card.addImage(fmt::format("image/hanlin/strategy/{}.png", options.setID), layout.center())
        ->setScale(layout.iconScale);
}

void drawEquipment(const Tables& tables, Group& card, const CardOptions& options) {
    const GoodsRow* const row = tables.goods.find(options.setID);
    if (!row) return;
    const FramedLayout& layout = forSize(layouts, options.sizeID);
    addFramedPicture(card, layout, fmt::format("image/treasure/goods/{}.jpg", options.setID));
    // The table holds whole stars: 3 become 6 half stars and so three full ones.
    addStarColumn(card, layout, 2 * row->star);
    if (options.enchantingLv > 0) addEnchantLevel(card, layout, options.enchantingLv);
}

}  // namespace palace::cards
