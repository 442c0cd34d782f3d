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

Point slotCenter(int slot) {
    return {slot % 2 == 1 ? 80 : 400, slot <= 2 ? 252 : 372};
}

Handle<Group> addSlotCard(Game& game, Group& parent, int slot, const CardOptions& options) {
    auto card = newHead(game, parent, options, slotCenter(slot));
    card->setSize(slotSize);
    return card;
}

void addPanel(Group& parent, std::string_view image, std::string_view heading, double top) {
    parent.addImage(image, {240, top, ReferencePoint::TopCenter});
    parent.addText(heading, styles::title, {240, top + 19});
}

void addPortrait(Game& game, Group& parent, const MinisterStatInput& minister) {
    parent.addImage("image/hanlin/sheet/stage.png", {240, 146, ReferencePoint::TopCenter});
    parent.addText(nameOf(game.gSetting.minister, minister.ministerid),
                   {.size = 32, .color = color::ivory, .bold = true}, {240, 173});
    const CardOptions card{.typeID = AwardType::Minister,
                           .sizeID = CardSize::Large,
                           .setID = minister.ministerid,
                           .addedStarlv = minister.breakStarLevel};
    newHead(game, parent, card, {240, 314})->setSize({184, 226});
    parent.addImage("image/hanlin/sheet/figures.png", {240, 467});
}

void addTalent(Game& game, Group& parent, const MinisterStatInput& minister, const SheetTexts& labels) {
    addPanel(parent, "image/hanlin/sheet/talent.png", game.gString[labels.talentHeading], 492);
    const TalentRow* const talent = shownTalent(game.gSetting, minister.ministerid, minister.breakStarLevel);
    const std::string line =
        talent ? fmt::format("{}: {}", talent->name, talent->effects.empty() ? "" : talent->effects.front())
               : game.gString[labels.noTalent];
    parent.addText(
        line, {.size = 22, .color = talent ? color::ivory : color::linen, .wrapWidth = 424, .align = TextAlign::Center},
        {240, 556});
}

/// The three that grow stand on the left, the others on the right.
Point attributeStart(std::size_t index) {
    const bool isBasic = index < basicAttributes.size();
    const auto line = static_cast<double>(isBasic ? index : index - basicAttributes.size());
    return {isBasic ? 44 : 280, 651 + 35 * line};
}

void addAttributes(Game& game, Group& parent, const MinisterStatInput& minister, const SheetTexts& labels) {
    addPanel(parent, "image/hanlin/sheet/attributes.png", game.gString[labels.attributesHeading], 594);
    const Attributes basic = ministerBasicAtt(game.gSetting, minister);
    const Attributes bonus = getAerwaiAtt(game.gSetting, minister);

    for (std::size_t index = 0; index < allAttributes.size(); ++index) {
        const Attribute attribute = allAttributes[index];
        const Point start = attributeStart(index);
        const auto value =
            addFigure(parent, game.gString[labels.attributes[index]], floorToAmount(basic[attribute]), start);
        if (bonus[attribute] == 0) continue;

        const bool isGain = bonus[attribute] > 0;
        parent.addText(fmt::format("{}{}", isGain ? "+" : "", floorToAmount(bonus[attribute])),
                       {.color = isGain ? color::turquoise : color::salmon},
                       {value->bounds().right() + 8, start.y, ReferencePoint::CenterLeft});
    }
}

}  // namespace

void addMinisterSheet(Game& game, Group& parent, const MinisterStatInput& minister, const SheetTexts& labels) {
    addPortrait(game, parent, minister);
    addTalent(game, parent, minister, labels);
    addAttributes(game, parent, minister, labels);
}

Handle<Group> addGoodsSlot(Game& game, Group& parent, int kind, const Goods& piece) {
    return addSlotCard(game, parent, kind,
                       {.typeID = AwardType::Goods, .setID = piece.id, .enchantingLv = piece.sagecraft.level});
}

Handle<Group> addGemSlot(Game& game, Group& parent, int imgId, int level) {
    return addSlotCard(game, parent, ministerGemSlot, {.typeID = AwardType::Gem, .setID = imgId, .starlv = level});
}

Handle<Group> addEmptySlot(Group& parent, int slot) {
    auto group = parent.addGroup(slotCenter(slot));
    group->addImage("image/hanlin/sheet/emptySlot.png", slotSize, {});
    group->addImage(fmt::format("image/hanlin/goods/{}.png", slot));
    return group;
}

}  // namespace palace::hanlin
