/*
 * Draws the parts of a minister's page at fixed places on the screen: the portrait, the talent
 * panel, the attributes panel and the slots beside the card. `addMinisterSheet` adds the first
 * three from one `MinisterStatInput`, and the caller adds the slots one by one. Nothing is kept
 * between calls, and the pieces belong to the parent group. The labels come from `SheetTexts`, so
 * different pages can use their own wording.
 */
#include "screens/hanlin/minister_sheet.h"

#include <fmt/format.h>

#include "rules/contributions.h"
#include "rules/hanlin/gear.h"
#include "rules/hanlin/talents.h"
#include "rules/rounding.h"
#include "screens/hanlin/hall.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"

namespace palace::hanlin {
namespace {

constexpr Size slotSize{87, 106};
constexpr double centerX = 240;
// The slots: two columns, two rows
constexpr double leftSlotX = 80;
constexpr double rightSlotX = 400;
constexpr double upperSlotY = 252;
constexpr double lowerSlotY = 372;
// The portrait
constexpr Place stage{centerX, 146, ReferencePoint::TopCenter};
constexpr Point nameAt{centerX, 173};
constexpr Point card{centerX, 314};
constexpr Size cardSize{184, 226};
constexpr Point figuresAt{centerX, 467};
constexpr TextStyle nameStyle{.size = 32, .color = color::ivory, .bold = true};
// The panels below it, from their tops
constexpr double toPanelHeading = 19;
constexpr double talentTop = 492;
constexpr Point talentLine{centerX, 556};
constexpr TextStyle talentStyle{.size = 22, .color = color::ivory, .wrapWidth = 424, .align = TextAlign::Center};
constexpr double attributesTop = 594;
constexpr double basicX = 44;
constexpr double otherX = 280;
constexpr double firstAttributeY = 651;
constexpr double attributeStep = 35;
constexpr double toBonus = 8;
constexpr TextStyle gainStyle{.color = color::turquoise};
constexpr TextStyle lossStyle{.color = color::salmon};

// Slots count from 1, row by row: odd ones stand left, and 1 and 2 stand in the upper row. Slot 3
// gives {80, 372} and slot 4 gives {400, 372}. A number above 4 would land on the lower row, over
// another slot.
Point slotCenter(int slot) {
    return {slot % 2 == 1 ? leftSlotX : rightSlotX, slot <= 2 ? upperSlotY : lowerSlotY};
}

Handle<Group> addSlotCard(Game& game, Group& parent, int slot, const CardOptions& options) {
    auto card = newHead(game, parent, options, slotCenter(slot));
    // Gives each card the same size as the empty slot's image, so that filling a slot does not
    // shift the layout.
    card->setSize(slotSize);
    return card;
}

void addPanel(Group& parent, std::string_view image, std::string_view heading, double top) {
    parent.addImage(image, {centerX, top, ReferencePoint::TopCenter});
    parent.addText(heading, styles::title, {centerX, top + toPanelHeading});
}

void addPortrait(Game& game, Group& parent, const MinisterStatInput& minister) {
    // The stage goes in first, so that the name and the card stand on top of it.
    parent.addImage("image/hanlin/sheet/stage.png", stage);
    parent.addText(nameOf(game.gSetting.minister, minister.ministerid), nameStyle, nameAt);
    const CardOptions portrait{.typeID = AwardType::Minister,
                               .sizeID = CardSize::Large,
                               .setID = minister.ministerid,
                               .addedStarlv = minister.breakStarLevel};
    newHead(game, parent, portrait, card)->setSize(cardSize);
    parent.addImage("image/hanlin/sheet/figures.png", figuresAt);
}

void addTalent(Game& game, Group& parent, const MinisterStatInput& minister, const SheetTexts& labels) {
    addPanel(parent, "image/hanlin/sheet/talent.png", game.gString[labels.talentHeading], talentTop);
    // The talent depends on the break star level as well as on the minister. Only its first effect
    // is written; without a talent, the `noTalent` label takes the line in a different colour.
    const TalentRow* const talent = shownTalent(game.gSetting, minister.ministerid, minister.breakStarLevel);
    const std::string line =
        talent ? fmt::format("{}: {}", talent->name, talent->effects.empty() ? "" : talent->effects.front())
               : game.gString[labels.noTalent];
    parent.addText(line, talent ? talentStyle : talentStyle.withColor(color::linen), talentLine);
}

/// The three that grow stand on the left, the others on the right.
Point attributeStart(std::size_t index) {
    const bool isBasic = index < basicAttributes.size();
    const auto line = static_cast<double>(isBasic ? index : index - basicAttributes.size());
    return {isBasic ? basicX : otherX, firstAttributeY + attributeStep * line};
}

void addAttributes(Game& game, Group& parent, const MinisterStatInput& minister, const SheetTexts& labels) {
    addPanel(parent, "image/hanlin/sheet/attributes.png", game.gString[labels.attributesHeading], attributesTop);
    // The basic value and the bonus stay apart: the bonus is written beside the value and not
    // added into it.
    const Attributes basic = ministerBasicAtt(game.gSetting, minister);
    const Attributes bonus = getAerwaiAtt(game.gSetting, minister);

    for (std::size_t index = 0; index < allAttributes.size(); ++index) {
        const Attribute attribute = allAttributes[index];
        const Point start = attributeStart(index);
        // The handle is kept because the bonus is placed from the right edge of the drawn value,
        // so a longer number pushes it further right.
        const auto value =
            addFigure(parent, game.gString[labels.attributes[index]], floorToAmount(basic[attribute]), start);
        if (bonus[attribute] == 0) continue;

        const bool isGain = bonus[attribute] > 0;
        // A negative number brings its own minus sign, so only a gain needs a sign written before
        // it.
        parent.addText(fmt::format("{}{}", isGain ? "+" : "", floorToAmount(bonus[attribute])),
                       isGain ? gainStyle : lossStyle,
                       {value->bounds().right() + toBonus, start.y, ReferencePoint::CenterLeft});
    }
}

}  // namespace

void addMinisterSheet(Game& game, Group& parent, const MinisterStatInput& minister, const SheetTexts& labels) {
    addPortrait(game, parent, minister);
    addTalent(game, parent, minister, labels);
    addAttributes(game, parent, minister, labels);
}

// `kind` doubles as the slot number, so it must follow the numbering of `slotCenter`.
Handle<Group> addGoodsSlot(Game& game, Group& parent, int kind, const Goods& piece) {
    return addSlotCard(game, parent, kind,
                       {.typeID = AwardType::Goods, .setID = piece.id, .enchantingLv = piece.sagecraft.level});
}

// A gem has a fixed slot, `ministerGemSlot`, so the caller passes no slot; `level` is shown as the
// card's stars.
Handle<Group> addGemSlot(Game& game, Group& parent, int imgId, int level) {
    return addSlotCard(game, parent, ministerGemSlot, {.typeID = AwardType::Gem, .setID = imgId, .starlv = level});
}

Handle<Group> addEmptySlot(Group& parent, int slot) {
    // The group stands at the slot's centre, and the images inside it are placed from that point.
    auto group = parent.addGroup(slotCenter(slot));
    group->addImage("image/hanlin/sheet/emptySlot.png", slotSize, {});
    // The slot number also picks the picture: slot 2 loads `image/hanlin/goods/2.png`.
    group->addImage(fmt::format("image/hanlin/goods/{}.png", slot));
    return group;
}

}  // namespace palace::hanlin
