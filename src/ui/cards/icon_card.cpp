#include <fmt/format.h>

#include "base/string_util.h"
#include "ui/cards/card_faces.h"
#include "ui/pieces/image_number.h"

namespace palace::cards {

namespace {

constexpr Size frameSize{110, 140};

struct Icon {
    std::string image;
    Size bare;
    Size framed;
};

Icon iconOf(const CardOptions& options) {
    switch (options.typeID) {
        case AwardType::Gold: return {"image/common/awardGold.png", {108, 108}, {93, 93}};
        case AwardType::Silver: return {"image/common/money.png", {108, 108}, {95, 90}};
        case AwardType::DynamicGift: return {"image/treasure/prop/10000.png", {108, 102}, {85, 80}};
        default: return {fmt::format("image/treasure/prop/{}.png", options.setID), {108, 102}, {95, 90}};
    }
}

void addCount(Group& card, const std::string& count) {
    constexpr std::size_t longestWithSign = 4;
    const std::string shown = count.size() > longestWithSign ? replaceAll(count, "x", "") : count;
    const auto label = numberUsingImage(card, shown, {.spacing = 12, .scale = 0.6});
    label->setReferencePoint(ReferencePoint::Center);
    label->setPosition({frameSize.width / 2, frameSize.height - 25});
}

}  // namespace

void drawIcon(Group& card, const CardOptions& options, const std::string& count) {
    const Icon icon = iconOf(options);
    if (options.sizeID == CardSize::Small) {
        card.addImage(icon.image, icon.bare, {0, 0, ReferencePoint::TopLeft});
        return;
    }
    card.addImage("image/hanlin/other/kuang.png", frameSize, {0, 0, ReferencePoint::TopLeft});
    card.addImage(icon.image, icon.framed, {frameSize.width / 2, frameSize.height / 2 - 14});
    if (!count.empty()) addCount(card, count);
}

}  // namespace palace::cards
