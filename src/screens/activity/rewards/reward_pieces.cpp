/*
 * Draws what reward lists share: a small card, with a plate under it if its type shows a count,
 * and a box with the details of an item or a gift; it also finds a reward's name. The box gathers
 * its name, description and count first, since the number of description lines sets its height,
 * and then places its content from the frame's title position. An item's words come from the
 * treasure table, a gift's from the reward itself.
 */
#include "screens/activity/rewards/reward_pieces.h"

#include <fmt/format.h>

#include "platform/display/stage.h"
#include "ui/boxes/modal_box.h"
#include "ui/cards/award_reveal.h"
#include "ui/common/palette.h"
#include "ui/common/text_units.h"

namespace palace::activity {

namespace {

constexpr TextStyle plateStyle{.size = 20, .color = color::ivory, .bold = true};
// The details box
constexpr FrameSlices detailFrame{"image/hanlin/other/box2_top.png", "image/hanlin/other/box2_mid.png",
                                  "image/hanlin/other/box2_bottom.png"};
constexpr double detailTop = 250;
constexpr double detailBaseHeight = 250;
constexpr double detailLineStep = 30;
constexpr int detailUnits = 24;
constexpr Millis detailCloseDelay = 200ms;
constexpr TextStyle detailStyle{.size = 24, .color = color::bisque};
constexpr TextStyle detailTitleStyle{.size = 28, .color = color::bisque, .bold = true};
// Within the box, from the centre of its top slice
constexpr Point detailPicture{-140, 85};
constexpr Size detailPictureSize{100, 95};
constexpr double detailTextX = -75;
constexpr double detailTitleY = 60;
constexpr double detailOwnedY = 105;
constexpr double detailLabelX = -170;
constexpr double detailLabelY = 160;
constexpr double detailFirstLineY = 195;

std::string itemPicture(const AwardCard& reward) {
    // Gift packs share picture 10000, whatever their id; any other reward's picture is numbered by
    // its id.
    const int picture = reward.type == AwardType::DynamicGift ? 10000 : reward.id;
    return fmt::format("image/treasure/prop/{}.png", picture);
}

}  // namespace

Handle<Card> addRewardCard(Game& game, Group& parent, const AwardCard& reward, Point center,
                           const RewardCardStyle& style) {
    const bool plated = showsCount(reward.type);
    const CardOptions options{.typeID = reward.type, .sizeID = CardSize::Small, .setID = reward.id};
    const Point cardAt = plated ? Point{center.x, center.y - style.lift} : center;
    auto card = newHead(game, parent, options, cardAt);
    card->setScale(plated ? style.cardScale : style.aloneScale);
    if (!plated) return card;
    // The plate hangs from the lifted card, not from `center`. With the default style and a centre
    // at y 100, the card stands at 90 and the plate at 140.
    const Point plateAt{center.x, cardAt.y + style.plateBelow};
    parent.addImage(style.plate, plateAt);
    parent.addText(style.label.empty() ? fmt::format("x{}", reward.count) : style.label, plateStyle, plateAt);
    return card;
}

std::string rewardName(const Game& game, const AwardCard& reward, TextId gold, TextId silver) {
    switch (reward.type) {
        case AwardType::Gold: return game.gString[gold];
        case AwardType::Silver: return game.gString[silver];
        case AwardType::DynamicGift:
        case AwardType::Gem: return reward.name;
        case AwardType::Item:
        case AwardType::Beauty:
        case AwardType::BeautyFragment:
        case AwardType::Minister:
        case AwardType::Goods: return awardTitle(game, reward);
        default: return {};
    }
}

void showItemDetail(Game& game, Group& parent, const AwardCard& reward, const ItemDetailTexts& texts) {
    const PlayerState& player = game.rt.data;
    std::string name = reward.name;
    std::string description = reward.description;
    Amount owned = 0;
    bool hasPicture = true;
    if (reward.type == AwardType::Item) {
        // The table's title and text replace those of the reward. An id that the table lacks
        // leaves both empty and drops the picture, but the box still opens with the count owned.
        const TreasureRow* const item = game.gSetting.treasure.find(reward.id);
        name = item ? item->title : "";
        description = item ? item->detail3 : "";
        owned = player.treasure.count(reward.id);
        hasPicture = item != nullptr;
    } else if (const auto gift = player.dynamicGift.find(reward.id); gift != player.dynamicGift.end()) {
        // A gift that the player does not hold keeps the 0 set above.
        owned = gift->second.count;
    }
    // The text is cut before the box is made, because the box takes its height at creation. Three
    // lines give 250 + 90 = 340, and the last of them stands at 195 + 60 = 255 from the title
    // position.
    const std::vector<std::string> lines = cut(description, detailUnits);
    const double height = detailBaseHeight + detailLineStep * static_cast<double>(lines.size());
    const auto box =
        getBoxInfo(game, parent, {.y = detailTop, .heightCount = height, .images = detailFrame}, CloseButton::None);
    const Point top = box->frame().titlePosition();
    const auto at = [top](double x, double y) { return Point{top.x + x, top.y + y}; };
    const auto fromLeft = [&](double x, double y) { return Place{at(x, y), ReferencePoint::CenterLeft}; };

    if (hasPicture) box->addImage(itemPicture(reward), detailPictureSize, at(detailPicture.x, detailPicture.y));
    box->addText(name, detailTitleStyle, fromLeft(detailTextX, detailTitleY));
    box->addText(game.gString[texts.owned] + std::to_string(owned), detailStyle, fromLeft(detailTextX, detailOwnedY));
    box->addText(game.gString[texts.description], detailStyle, fromLeft(detailLabelX, detailLabelY));
    double y = detailFirstLineY;
    for (const std::string& line : lines) {
        box->addText(line, detailStyle, fromLeft(detailLabelX, y));
        y += detailLineStep;
    }
    // The button is part of the box, so its handler only schedules the removal, 200 ms later, and
    // does not destroy the box during its own call.
    addButton(game, *box, ButtonImages::withOver("image/prompt/close.png"), box->frame().closePosition(),
              [box] { box->after(detailCloseDelay, [box] { box->remove(); }); });
}

}  // namespace palace::activity
