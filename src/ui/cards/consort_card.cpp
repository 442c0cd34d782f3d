/*
 * Stacks a consort's card from the bottom up: picture, fragment overlay, name, star bar, frame and
 * level bubble. A layout chosen by size gives the measures, while the picture's file depends on
 * the size and, for the heroine, on her rank. The frame is slightly larger than the picture, and
 * the star bar and the bubble are placed from the frame's bottom left corner, not the card's.
 */
#include <fmt/format.h>

#include "core/beauty_portrait.h"
#include "ui/cards/card_faces.h"
#include "ui/common/palette.h"
#include "ui/view.h"

namespace palace::cards {

namespace {

// All measures are in the card's own units. Star positions are the centres of the stars, counted
// from the card's left edge.
struct ConsortLayout {
    Size size;
    Size name;
    double nameInset;
    double barHeight;
    double barInset;
    double starSide;
    double firstStarX;
    double starGap;

    [[nodiscard]] Point center() const { return {size.width / 2, size.height / 2}; }
    [[nodiscard]] Size frame() const { return {1.03 * size.width, 1.03 * size.height}; }
    // Lies just outside the card: at 256 by 321 the frame is 263.68 wide, so this corner is at x
    // -3.84 and y 325.815.
    [[nodiscard]] Point frameBottomLeft() const {
        return {center().x - frame().width / 2, center().y + frame().height / 2};
    }
};

constexpr ConsortLayout largeLayout{{256, 321}, {35, 208}, 10, 31, 13, 28, 40, 6};
// In the order of CardSize. The last two are the same, since a portrait differs from a large card
// only in its picture; forSize gives the fourth entry to any higher size as well.
constexpr std::array layouts{
    ConsortLayout{{104, 120}, {18, 108}, 5, 14, 5, 13, 16, 2},
    ConsortLayout{{110, 140}, {18, 108}, 5, 15, 5, 14, 17, 2},
    largeLayout,
    largeLayout,
};

/// From the seventh rank up the heroine has a new dress for each: the second, third and fourth.
int dressOf(const PlayerState& player, int beautyId) {
    constexpr int lastPlainRank = 6;
    if (beautyId != mainBeautyConfigId || !player.mainBeautyId) return 1;
    const auto heroine = player.userBeauty.find(*player.mainBeautyId);
    // Rank 6 or lower gives dress 1, rank 7 gives 2, rank 8 gives 3, and rank 9 or higher gives 4.
    // Without the clamp a low rank would give 0 or less, and a high one a dress past the fourth.
    return heroine == player.userBeauty.end() ? 1 : 1 + std::clamp(heroine->second.titleId - lastPlainRank, 0, 3);
}

std::string pictureFile(int imgId, CardSize size, int dress) {
    // Small and medium cards use pose 0, large ones 2 and portraits 1.
    const int pose = forSize(std::array{0, 0, 2, 1}, size);
    // A new dress always spells out the pose, even 0: image 12 in dress 3 is "12-0-3.jpg" on a
    // medium card, where the plain dress is "12.jpg".
    if (dress > 1) return fmt::format("{}-{}-{}.jpg", imgId, pose, dress);
    return pose == 0 ? fmt::format("{}.jpg", imgId) : fmt::format("{}-{}.jpg", imgId, pose);
}

void addStarBar(Group& card, const ConsortLayout& layout, int stars, double firstX) {
    const Point corner = layout.frameBottomLeft();
    // The bar's middle line, which the stars share. On a large card it is 325.815 - 13 - 15.5 =
    // 297.315.
    const double y = corner.y - layout.barInset - layout.barHeight / 2;
    card.addImage("image/harem/beauty/starBg2.png", {layout.size.width, layout.barHeight},
                  {corner.x, y, ReferencePoint::CenterLeft});
    for (int slot = 0; slot < stars; ++slot) {
        card.addImage(starImage, {layout.starSide, layout.starSide},
                      {slot * (layout.starGap + layout.starSide) + firstX, y});
    }
}

void addLevelBubble(Group& card, const ConsortLayout& layout, int level) {
    constexpr Size bubble{45, 47};
    const Point corner = layout.frameBottomLeft();
    const Point center{corner.x + 5 + bubble.width / 2, corner.y - 2 - bubble.height / 2};
    card.addImage("image/harem/beauty/imgpao.png", bubble, center);
    card.addText(std::to_string(level), {.size = 28, .color = color::honey}, center);
}

}  // namespace

void drawConsort(Game& game, Group& card, const CardOptions& options) {
    const BeautyRow* const row = game.gSetting.beauty.find(options.setID);
    if (!row) return;
    const ConsortLayout& layout = forSize(layouts, options.sizeID);
    // Small and medium cards ignore a given level.
    const bool showsLevel = options.lv && options.sizeID >= CardSize::Large;

    const std::string file = pictureFile(row->imgId, options.sizeID, dressOf(game.rt.data, options.setID));
    const PortraitFile portrait =
        get_Beauty_ImgStr(game, row->imgId, file, options.sizeID == CardSize::Portrait ? "-1" : "-2");
    const auto picture = card.add<Image>(portrait.path, portrait.folder);
    picture->setSize(layout.size);
    picture->setPosition(layout.center());
    if (options.typeID == AwardType::BeautyFragment) {
        card.addImage("image/harem/beauty/textImg.png", layout.size, layout.center());
    }
    if (options.showName) {
        card.addImage(fmt::format("image/harem/names/{}.png", options.setID), layout.name,
                      {layout.nameInset, layout.nameInset, ReferencePoint::TopLeft});
    }
    if (options.showStar) {
        // Added stars cannot push the row past the highest star.
        const int stars = std::min(row->starLevel + options.addedStarlv, highestStar);
        // The bubble reaches to about x 46 on a large card. A first star centred at 40 would lie
        // partly under it; at 62, with a side of 28, it starts at 48.
        addStarBar(card, layout, stars, showsLevel ? 62 : layout.firstStarX);
    }
    // Added after the picture, name and stars so that its border covers their edges; only the
    // bubble lies above it.
    card.addImage("image/harem/beauty/kapai1.png", layout.frame(), layout.center());
    if (showsLevel) addLevelBubble(card, layout, *options.lv);
}

}  // namespace palace::cards
