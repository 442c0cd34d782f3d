/*
 * Draws currencies and items, whose look depends on the size in just one way: small is the bare
 * picture, and every other size is the same framed card of 110 by 140. The type chooses the image
 * with its two measures, and the count is printed only inside the frame.
 */
#include <fmt/format.h>

#include "base/string_util.h"
#include "ui/cards/card_faces.h"
#include "ui/pieces/image_number.h"

namespace palace::cards {

namespace {

constexpr Size frameSize{110, 140};
// A currency's or an item's picture, bare or inside the frame
constexpr Size goldBare{108, 108};
constexpr Size goldFramed{93, 93};
constexpr Size silverBare{108, 108};
constexpr Size silverFramed{95, 90};
constexpr Size itemBare{108, 102};
constexpr Size giftFramed{85, 80};
constexpr Size itemFramed{95, 90};
/// The picture sits above the frame's middle, and the count near its foot.
constexpr double pictureRise = 14;
constexpr double countAboveFoot = 25;
constexpr double countSpacing = 12;
constexpr double countScale = 0.6;

struct Icon {
    std::string image;
    Size bare;
    Size framed;
};

// Only items use the id. The other types have one fixed image each, whatever setID says.
Icon iconOf(const CardOptions& options) {
    switch (options.typeID) {
        case AwardType::Gold: return {"image/common/awardGold.png", goldBare, goldFramed};
        case AwardType::Silver: return {"image/common/money.png", silverBare, silverFramed};
        case AwardType::DynamicGift: return {"image/treasure/prop/10000.png", itemBare, giftFramed};
        default: return {fmt::format("image/treasure/prop/{}.png", options.setID), itemBare, itemFramed};
    }
}

void addCount(Group& card, const std::string& count) {
    constexpr std::size_t longestWithSign = 4;
    // The sign is dropped to save room once the text is longer than four characters: "x999" stays,
    // "x1000" is shown as "1000". A "+" is kept at any length.
    const std::string shown = count.size() > longestWithSign ? replaceAll(count, "x", "") : count;
    const auto label = numberUsingImage(card, shown, {.spacing = countSpacing, .scale = countScale});
    label->setReferencePoint(ReferencePoint::Center);
    // Centred at (55, 115), so the number widens evenly to both sides.
    label->setPosition({frameSize.width / 2, frameSize.height - countAboveFoot});
}

}  // namespace

void drawIcon(Group& card, const CardOptions& options, const std::string& count) {
    const Icon icon = iconOf(options);
    // The small picture returns early, and a count given with it is not shown.
    if (options.sizeID == CardSize::Small) {
        card.addImage(icon.image, icon.bare, {0, 0, ReferencePoint::TopLeft});
        return;
    }
    card.addImage("image/hanlin/other/kuang.png", frameSize, {0, 0, ReferencePoint::TopLeft});
    // The picture's centre is at (55, 56), which leaves room for the count below.
    card.addImage(icon.image, icon.framed, {frameSize.width / 2, frameSize.height / 2 - pictureRise});
    if (!count.empty()) addCount(card, count);
}

}  // namespace palace::cards
