/*
 * Draws one prize as a small head card, scaled by its kind, and for some kinds a plate with the
 * count below it. lookOf makes the choice of scale and plate, and createPrizeCard places the
 * pieces straight into the given group, so they go when that group goes.
 */
#include "screens/activity/pirates/prize_card.h"

#include "core/game.h"
#include "rules/awards/award_rows.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"

namespace palace::activity {

namespace {

// A labelled card moves up by labelledRise to make room, and its plate hangs plateDrop below the
// card's new centre. With at.y = 88 the card is centred at 71 and the plate at 115.
constexpr Size plateSize{75, 28};
constexpr double plateDrop = 44;
constexpr double labelledRise = 17;
constexpr TextStyle plateStyle{.size = 22, .color = color::ivory, .bold = true};

struct Look {
    double xScale = 1;
    double yScale = 1;
    bool labelled = false;
};

Look lookOf(AwardType type) {
    using enum AwardType;
    switch (type) {
        case Item:
        case Gold:
        case Silver:
        case DynamicGift: return {0.75, 0.75, true};
        case Beauty:
        case BeautyFragment: return {0.88, 0.91};
        case Minister:
        case Goods: return {0.95, 0.95};
        // Other kinds keep full size, stay centred at `at` and get no plate.
        default: return {};
    }
}

}  // namespace

void createPrizeCard(Game& game, Group& parent, const PrizeRow& prize, const std::string& itemLabel, Point at) {
    const auto type = static_cast<AwardType>(prize.type);
    // A row that names what the tables lack has no card.
    if (!tablesShow(game.gSetting, {.type = type, .id = prize.id})) return;
    const Look look = lookOf(type);
    const auto card = newHead(game, parent, {.typeID = type, .sizeID = CardSize::Small, .setID = prize.id},
                              {at.x, look.labelled ? at.y - labelledRise : at.y});
    card->setScale(look.xScale, look.yScale);
    if (!look.labelled) return;
    std::string label = std::to_string(prize.count);
    if (type == AwardType::Item) label = itemLabel + label;
    // A gift carries its own name from the server's row, so a count of 3 reads as the name
    // followed by "x3".
    if (type == AwardType::DynamicGift) label = prize.name + "x" + label;
    const Point plateAt{at.x, at.y - labelledRise + plateDrop};
    parent.addImage("image/hanlin/other/namebg.png", plateSize, plateAt);
    parent.addText(label, plateStyle, plateAt);
}

}  // namespace palace::activity
