#include "screens/treasury/enchant_view.h"

#include <fmt/format.h>

#include "rules/treasury/bag.h"
#include "rules/treasury/equipment.h"
#include "screens/treasury/equipment_actions.h"
#include "screens/treasury/parts.h"
#include "ui/animations.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/pieces/progress_bar.h"

namespace palace::treasury {

namespace {

std::string_view mainAttributeLabel(int kind) {
    constexpr std::array<std::string_view, goodsKinds> labels{"攻擊力:", "防御力:", "統兵力:"};
    return labels.at(static_cast<std::size_t>(kind - 1));
}

}  // namespace

EnchantView::EnchantView(Parent parent, Game& game, const ForgeParams& params)
    : ForgeView(parent, game, params, GoodsView::Enchanting), panel_(addGroup()) {
    createDataGroup();
    addControls();
    addSilentButton(*this, buttonImages("rules"), {436, 176}, [this] {
        showRules({"1.消耗相應材料可以對裝備進行附魔；", "2.附魔等級每提升10級可以解鎖或強化",
                   "附加屬性，并大幅度提升主屬性；", "3.消耗相應的材料可以對附加屬性重洗；",
                   "4.分解裝備可得到附魔材料。"});
    });
}

void EnchantView::createDataGroup() {
    panel_->clear();
    slots_.clear();
    addPiece(*panel_);
    addProgress();
    addComparison();
}

void EnchantView::addProgress() {
    const int step = piece().sagecraft.level % enchantStageLevels;
    addLine(*panel_, "附魔", {.size = 30, .color = color::amber, .bold = true}, {76, 470});
    addLine(*panel_, "(每附魔10次，屬性額外+10%)", {.size = 23, .color = color::apricot}, {128, 471});
    create_progressBar_bg(*panel_, {.x = 76, .y = 502});
    create_progressBar(*panel_,
                       {.x = 80, .y = 502, .width = 320, .xScale = static_cast<double>(step) / enchantStageLevels});
    panel_->addText(fmt::format("{}/{}", step, enchantStageLevels), {.size = 21, .bold = true}, {240, 502});
}

void EnchantView::addComparison() {
    const Sagecraft current = piece().sagecraft.level > 0 ? piece().sagecraft : Sagecraft{};
    const Sagecraft next = enchantPreview(tables(), piece());
    const EnchantEffectRow* const effect = tables().enchanting_sType.find(current.extraKind);
    const bool showsExtra = next.extraValue > 0;

    panel_->addImage("image/treasure/other/enchantSheet.png", {240, 606});
    panel_->addText("(附魔后)", {.size = 24, .color = color::ivory, .bold = true}, {345, 546});
    const auto addColumn = [&](const Sagecraft& craft, double x, Color valueColor) {
        addFigure(*panel_, mainAttributeLabel(config().typeId), fmt::format("+{}%", craft.percent), {x, 592},
                  figureStyle(valueColor));
        if (showsExtra)
            addFigure(*panel_, effect ? effect->name : "", extraValueText(craft), {x, 640}, figureStyle(valueColor));
    };
    addColumn(current, 78, color::jade);
    addColumn(next, 288, color::magenta);
    if (showsExtra) return;

    panel_->addImage("image/treasure/other/question.png", {140, 644});
    addLine(*panel_, "附魔10次后", labelStyle, {174, 632});
    addLine(*panel_, "隨機解鎖一個附加屬性", labelStyle, {174, 656});
}

void EnchantView::addControls() {
    const bool isCapped = isEnchantCapped(tables(), piece());
    const ItemCounts cost = enchantCost(tables(), piece());
    if (!isCapped) slots_.push_back(addSlot(*panel_, cost.front(), {68, circleCenter.y}));
    if (!isCapped && cost.back().count > 0) slots_.push_back(addSlot(*panel_, cost.back(), {412, circleCenter.y}));

    buttons_ = panel_->addGroup();
    addButton(game_, *buttons_, buttonImages("reroll", piece().sagecraft.extraValue <= 0 || !hasMaterials()),
              leftButton, [this] { onRerollPressed(); });
    addButton(game_, *buttons_, buttonImages("enchant", isCapped || !hasMaterials()), rightButton,
              [this] { onEnchantPressed(); });
}

Handle<Group> EnchantView::addSlot(Group& parent, const ItemCount& need, Point center) {
    const Amount owned = player().treasure.count(need.item);
    auto slot = parent.addGroup(center);
    slot->addImage("image/treasure/other/slot.png");
    newHead(game_, *slot, {.typeID = AwardType::Item, .sizeID = CardSize::Small, .setID = need.item}, {0, -12})
        ->setScale(0.66);
    slot->addText(fmt::format("{}/{}", owned, need.count),
                  {.size = 23, .color = owned > need.count ? color::jade : color::brick, .bold = true}, {0, 37});
    return slot;
}

bool EnchantView::hasMaterials() const {
    return holdsAll(player().treasure, enchantCost(tables(), piece()));
}

void EnchantView::onEnchantPressed() {
    if (isEnchantCapped(tables(), piece())) return prompt(game_, "附魔等級已達上限");
    if (!hasMaterials()) return prompt(game_, "附魔所需材料不足");
    game_.gMusic.playFile(workSound);
    enchant(game_, key_, whileShown([this] { absorbMaterials(); }));
}

void EnchantView::onRerollPressed() {
    if (piece().sagecraft.extraValue <= 0) return prompt(game_, "激活附加屬性后才可重洗");
    if (!hasMaterials()) return prompt(game_, "重洗所需材料不足");
    rerollConfirmBox();
}

void EnchantView::rerollConfirmBox() {
    const auto box = addQuestionBox(game_, *this, "reroll", 380, [this] {
        rerollEnchantment(game_, key_, whileShown([this] { absorbMaterials(); }));
    });
    const double top = box->frame().area().y;
    addFlowingRuns(*box, {{"重洗之后附加屬性類型將會改變!", color::ivory}, {"需道具消耗:", color::amber}},
                   {76, top + 66}, 370);
    double x = 170;
    for (const ItemCount& need : enchantCost(tables(), piece())) {
        addSlot(*box, need, {x, top + 178});
        box->addText(tables().treasure.at(need.item).title, lightStyle, {x, top + 252});
        x += 140;
    }
}

void EnchantView::absorbMaterials() {
    buttons_.remove();
    for (const Handle<Group>& slot : slots_) {
        slot->animate({.time = 800ms, .x = screenW / 2, .easing = Easing::InQuad});
    }
    after(slots_.empty() ? 100ms : 800ms, [this] { revealResult(); });
}

void EnchantView::revealResult() {
    game_.gMusic.playFile(successSound);
    createDataGroup();
    playRing(*panel_, -350, 50ms);
    const auto glow = addGlow(*panel_);
    const auto badge = panel_->addImage("image/treasure/other/enchanted.png", circleCenter);
    animations::playSteps(
        *badge,
        {{.time = 100ms, .xScale = 1.7, .yScale = 1.7}, {.time = 500ms, .delay = 200ms, .xScale = 1, .yScale = 1}},
        [this, glow, badge] {
            glow.remove();
            badge.remove();
            addControls();
        });
}

}  // namespace palace::treasury
