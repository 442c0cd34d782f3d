/*
 * Shows one piece's enchantment and sends the player's enchant and reroll commands. Everything
 * that changes lies in one panel, which is emptied and drawn again from the piece's current data
 * after each result. A press checks its conditions, sends the command, and once the reply has been
 * applied the material slots fly to the middle and the result is revealed. The buttons are taken
 * away when that starts and come back when the badge has finished, so no second command starts
 * from them in between.
 */
#include "screens/treasury/enchant_view.h"

#include <fmt/format.h>

#include "rules/treasury/bag.h"
#include "rules/treasury/equipment.h"
#include "screens/treasury/equipment_actions.h"
#include "screens/treasury/parts.h"
#include "ui/animations.h"
#include "ui/boxes/toast.h"
#include "ui/cards/card.h"
#include "ui/common/palette.h"
#include "ui/pieces/progress_bar.h"

namespace palace::treasury {

namespace {

constexpr Point rulesButton{436, 176};
// The progress to the next stage
constexpr Point progressTitle{76, 470};
constexpr Point progressNote{128, 471};
constexpr double barY = 502;
constexpr Point barValue{240, barY};
constexpr double barTrackX = 76;
constexpr double barFillX = 80;
// The fill runs from 80 to 400, so its middle is 240, where the count is written.
constexpr double barFillWidth = 320;
constexpr TextStyle noteStyle{.size = 23, .color = color::apricot};
constexpr TextStyle barValueStyle{.size = 21, .bold = true};
// Today's enchantment beside the next
constexpr Point sheet{240, 606};
constexpr Point afterLabel{345, 546};
constexpr double mainFigureY = 592;
constexpr double extraFigureY = 640;
constexpr double currentX = 78;
constexpr double nextX = 288;
constexpr Point extraQuestion{140, 644};
constexpr Point extraNote{174, 632};
constexpr Point extraNoteSecondLine{174, 656};
constexpr TextStyle afterStyle{.size = 24, .color = color::ivory, .bold = true};
// The materials, each in a slot
constexpr double firstSlotX = 68;
// The two slots stand evenly about the circle's centre: 68 and 412 are each 172 from 240.
constexpr double secondSlotX = 412;
constexpr Point slotHead{0, -12};
constexpr Point slotCount{0, 37};
// The question before a reroll, from the top of its box
constexpr Point rerollWarning{76, 66};
constexpr double rerollLineWidth = 370;
constexpr double rerollFirstX = 170;
// Two materials land at 170 and 310, evenly about x = 240.
constexpr double rerollStep = 140;
constexpr double rerollSlotY = 178;
constexpr double rerollTitleY = 252;
constexpr double slotHeadScale = 0.66;
constexpr TextStyle slotCountStyle{.size = 23, .color = color::jade, .bold = true};
constexpr double rerollBoxHeight = 380;
/// An enchantment turns the ring back this far, fast, and swells the piece.
constexpr int enchantRingLastAngle = -350;
constexpr double enchantSwellScale = 1.7;

// Kinds count from 1, so kind 2 reads labels[1], the defence label. Kind 0 becomes a huge index
// after the cast, and at() throws std::out_of_range rather than reading outside the array.
std::string_view mainAttributeLabel(int kind) {
    constexpr std::array<std::string_view, goodsKinds> labels{"攻擊力:", "防御力:", "統兵力:"};
    return labels.at(static_cast<std::size_t>(kind - 1));
}

}  // namespace

// The base is built first and sets key_, which piece() needs for all the drawing below.
EnchantView::EnchantView(Parent parent, Game& game, const ForgeParams& params)
    : ForgeView(parent, game, params, GoodsView::Enchanting), panel_(addGroup()) {
    // This empties the panel, so it has to run before the controls are added to the same panel.
    createDataGroup();
    addControls();
    addSilentButton(*this, buttonImages("rules"), rulesButton, [this] {
        showRules({"1.消耗相應材料可以對裝備進行附魔；", "2.附魔等級每提升10級可以解鎖或強化",
                   "附加屬性，并大幅度提升主屬性；", "3.消耗相應的材料可以對附加屬性重洗；",
                   "4.分解裝備可得到附魔材料。"});
    });
}

// Draws what depends on the piece but leaves out the slots and buttons, so that revealResult can
// show new figures without them. The vector is emptied along with the panel because its handles
// refer to groups inside that panel.
void EnchantView::createDataGroup() {
    panel_->clear();
    slots_.clear();
    addPiece(*panel_);
    addProgress();
    addComparison();
}

void EnchantView::addProgress() {
    // Only the levels within the present stage count. With stages of 10 levels, level 23 gives a
    // step of 3, the text "3/10" and a fill scaled to 0.3; level 20 starts again at 0.
    const int step = piece().sagecraft.level % enchantStageLevels;
    addLine(*panel_, "附魔", styles::name, progressTitle);
    addLine(*panel_, "(每附魔10次，屬性額外+10%)", noteStyle, progressNote);
    create_progressBar_bg(*panel_, {.x = barTrackX, .y = barY});
    create_progressBar(
        *panel_,
        {.x = barFillX, .y = barY, .width = barFillWidth, .xScale = static_cast<double>(step) / enchantStageLevels});
    panel_->addText(fmt::format("{}/{}", step, enchantStageLevels), barValueStyle, barValue);
}

void EnchantView::addComparison() {
    // A piece that was never enchanted compares against a default Sagecraft, so the left column
    // still has a value to print.
    const Sagecraft current = piece().sagecraft.level > 0 ? piece().sagecraft : Sagecraft{};
    const Sagecraft next = enchantPreview(tables(), piece());
    const EnchantEffectRow* const effect = tables().enchanting_sType.find(current.extraKind);
    // The preview decides this for both columns, so they show the extra attribute together or not
    // at all. Without it, the question mark and the two lines about a random unlock take its
    // place.
    const bool showsExtra = next.extraValue > 0;

    panel_->addImage("image/treasure/other/enchantSheet.png", sheet);
    panel_->addText("(附魔后)", afterStyle, afterLabel);
    const auto addColumn = [&](const Sagecraft& craft, double x, Color valueColor) {
        addFigure(*panel_, mainAttributeLabel(config().typeId), fmt::format("+{}%", craft.percent), {x, mainFigureY},
                  figureStyle(valueColor));
        // The name comes from the current kind in both columns; a kind without a table row leaves
        // the label blank and prints just the value.
        if (showsExtra)
            addFigure(*panel_, effect ? effect->name : "", extraValueText(craft), {x, extraFigureY},
                      figureStyle(valueColor));
    };
    addColumn(current, currentX, color::jade);
    addColumn(next, nextX, color::magenta);
    if (showsExtra) return;

    panel_->addImage("image/treasure/other/question.png", extraQuestion);
    addLine(*panel_, "附魔10次后", labelStyle, extraNote);
    addLine(*panel_, "隨機解鎖一個附加屬性", labelStyle, extraNoteSecondLine);
}

// Called from the constructor and again when the result animation ends, each time on a panel just
// redrawn without controls. The handles put into slots_ here are the ones absorbMaterials moves
// later.
void EnchantView::addControls() {
    const bool isCapped = isEnchantCapped(tables(), piece());
    const ItemCounts cost = enchantCost(tables(), piece());
    // Below the cap the cost list must hold at least one entry, since front() is taken unchecked.
    // At the cap no slot is drawn and slots_ stays empty.
    if (!isCapped) slots_.push_back(addSlot(*panel_, cost.front(), {firstSlotX, circleCenter.y}));
    // The last material gets its slot only when some of it is needed.
    if (!isCapped && cost.back().count > 0)
        slots_.push_back(addSlot(*panel_, cost.back(), {secondSlotX, circleCenter.y}));

    buttons_ = panel_->addGroup();
    // The same conditions are tested again on a press, where the handler answers with a message
    // that gives the reason.
    addButton(game_, *buttons_, buttonImages("reroll", piece().sagecraft.extraValue <= 0 || !hasMaterials()),
              leftButton, [this] { onRerollPressed(); });
    addButton(game_, *buttons_, buttonImages("enchant", isCapped || !hasMaterials()), rightButton,
              [this] { onEnchantPressed(); });
}

// The centre is relative to the given parent, which lets the reroll box use this too. Slots made
// for that box are not kept in slots_, so they take no part in the flight to the middle.
Handle<Group> EnchantView::addSlot(Group& parent, const ItemCount& need, Point center) {
    const Amount owned = player().treasure.count(need.item);
    auto slot = parent.addGroup(center);
    slot->addImage("image/treasure/other/slot.png");
    newHead(game_, *slot, {.typeID = AwardType::Item, .sizeID = CardSize::Small, .setID = need.item}, slotHead)
        ->setScale(slotHeadScale);
    slot->addText(fmt::format("{}/{}", owned, need.count),
                  owned > need.count ? slotCountStyle : slotCountStyle.withColor(color::brick), slotCount);
    return slot;
}

// Enchanting and rerolling share this test because both are priced by enchantCost.
bool EnchantView::hasMaterials() const {
    return holdsAll(player().treasure, enchantCost(tables(), piece()));
}

void EnchantView::onEnchantPressed() {
    // The cap is tested before the materials, so a capped piece gets the message about the cap
    // even when materials are lacking as well.
    if (isEnchantCapped(tables(), piece())) return prompt(game_, "附魔等級已達上限");
    if (!hasMaterials()) return prompt(game_, "附魔所需材料不足");
    game_.gMusic.playFile(workSound);
    // The animation is handed over as the continuation, which runs after the reply has changed the
    // piece. If the piece has gone by then, it does not run.
    enchant(game_, key_, whileShown([this] { absorbMaterials(); }));
}

void EnchantView::onRerollPressed() {
    // A reroll needs an extra attribute to replace, so this comes before the question of
    // materials. The level cap does not matter here.
    if (piece().sagecraft.extraValue <= 0) return prompt(game_, "激活附加屬性后才可重洗");
    if (!hasMaterials()) return prompt(game_, "重洗所需材料不足");
    rerollConfirmBox();
}

void EnchantView::rerollConfirmBox() {
    // The command is sent from the box's callback, not by opening the box.
    const auto box = addQuestionBox(game_, *this, "reroll", rerollBoxHeight, [this] {
        rerollEnchantment(game_, key_, whileShown([this] { absorbMaterials(); }));
    });
    // Positions in the box are counted from the top of its frame, so each y below has this added.
    const double top = box->frame().area().y;
    addFlowingRuns(*box, {{"重洗之后附加屬性類型將會改變!", color::ivory}, {"需道具消耗:", color::amber}},
                   rerollWarning + Point{0, top}, rerollLineWidth);
    double x = rerollFirstX;
    for (const ItemCount& need : enchantCost(tables(), piece())) {
        addSlot(*box, need, {x, top + rerollSlotY});
        box->addText(tables().treasure.at(need.item).title, lightStyle, {x, top + rerollTitleY});
        x += rerollStep;
    }
}

void EnchantView::absorbMaterials() {
    buttons_.remove();
    for (const Handle<Group>& slot : slots_) {
        // Only x is animated. The slots already stand at the height of the circle's centre, so
        // they slide in level.
        slot->animate({.time = 800ms, .x = screenW / 2, .easing = Easing::InQuad});
    }
    // The wait matches the 800 ms flight. At the cap there are no slots to watch, as when
    // rerolling a fully enchanted piece, and 100 ms is enough.
    after(slots_.empty() ? 100ms : 800ms, [this] { revealResult(); });
}

void EnchantView::revealResult() {
    game_.gMusic.playFile(successSound);
    // The piece already carries the new values, so drawing again shows the result.
    createDataGroup();
    playRing(*panel_, enchantRingLastAngle, 50ms);
    // Added before the badge, so that the light lies behind it.
    const auto glow = addGlow(*panel_);
    const auto badge = panel_->addImage("image/treasure/other/enchanted.png", circleCenter);
    // The badge swells within 100 ms, holds for 200 ms and shrinks over 500 ms. About 800 ms after
    // the start, glow and badge go and the controls return.
    animations::playSteps(*badge,
                          {{.time = 100ms, .xScale = enchantSwellScale, .yScale = enchantSwellScale},
                           {.time = 500ms, .delay = 200ms, .xScale = 1, .yScale = 1}},
                          [this, glow, badge] {
                              glow.remove();
                              badge.remove();
                              addControls();
                          });
}

}  // namespace palace::treasury
