/*
 * Draws short battle effects into a given layer, placed by slot number alone. A slot is first
 * turned into a cell of a four-row board, and the row then picks a fixed height on the screen.
 * Names, numbers, marks and the VS image share one pulse in pop, which removes them at its end,
 * while shadows fade out by themselves. All times set here are multiplied by the game's speed
 * setting.
 */
#include "screens/fightScene/battle/fight_effect_mod.h"

#include <array>

#include "screens/fightScene/battle/captions.h"
#include "screens/fightScene/battle/motions.h"
#include "ui/animations.h"

namespace palace::fightScene::fightEffectMod {

namespace {

/// A skill's name, on its plate, from the fighter's place
constexpr Point skillNamePlate{20, 3};
constexpr TextStyle skillNameStyle{.color = Color::black(), .bold = true};

// The column comes from slotPosition and only the height from this table. An own fighter in the
// front has row 3 and so y 530, and an enemy in the front has row 2 and y 260.
Point positionOf(Slot slot) {
    constexpr std::array rowY{110, 260, 530, 680};
    return {slotPosition(slot).x, rowY.at(static_cast<std::size_t>(Orientation_ToRowAndLine(slot).row - 1))};
}

// The setting is a factor on the duration, so a smaller value is faster: at 0.5 a beat of 150ms
// lasts 75ms.
Millis paced(const Game& game, Millis time) {
    return time * game.gSetting.jiashuNum;
}

/// Fades in with a pulse, stands, fades out and is removed.
void pop(const Game& game, DisplayObject& object, Callback onEnd = {}) {
    // At a factor of 1 the whole effect takes 950ms: one beat to grow, one to shrink back, 500ms
    // standing and one beat to fade.
    const Millis step = paced(game, beat);
    object.setAlpha(0);
    animations::playSteps(object,
                          {sized(1.3, {.time = step, .alpha = 1}),
                           sized(1, {.time = step}),
                           {.time = step, .delay = paced(game, 500ms), .alpha = 0}},
                          [&object, onEnd] {
                              // The object goes first, so whatever onEnd starts does not overlap
                              // it.
                              object.remove();
                              if (onEnd) onEnd();
                          });
}

}  // namespace

// The two front rows meet in the middle. From the top the rows are enemy back, enemy front, own
// front and own back. The qualified positionOf gives the place within a side, unlike the local
// one, which gives a point on the screen.
Cell Orientation_ToRowAndLine(Slot slot) {
    const bool isFront = battle::positionOf(slot) <= battle::rowSize;
    const int ownRow = isFront ? 3 : 4;
    const int enemyRow = isFront ? 2 : 1;
    return {battle::columnOf(slot), battle::sideOf(slot) == Side::Own ? ownRow : enemyRow};
}

Handle<Group> NumToImg(Group& parent, std::string_view text, Figures figures, Point center) {
    return newDigitRow(parent, text, figures == Figures::Red ? "image/map/fight/num/" : "image/map/fight/num2/",
                       center);
}

void Effects::Show_SkillName_Effect(Slot slot, const std::string& name, Callback onEnd) const {
    const auto label = layer.addGroup(positionOf(slot));
    label->addImage("image/hanlin/namebg.png", skillNamePlate);
    label->addText(name, skillNameStyle);
    pop(game, *label, std::move(onEnd));
}

void Effects::Show_Skill_Effect(Slot slot, int effect) const {
    const auto sprite = Create_Sprite(game, layer, effect);
    sprite->setPosition(positionOf(slot));
    sprite->setRotation(battle::sideOf(slot) == Side::Enemy ? 180 : 0);
    sprite->newPlay();
}

void Effects::Hit_And_Draw_Back(DisplayObject& head, Slot slot) const {
    const Millis time = paced(game, beat);
    // Away from the other side: 20 down for an own head, 20 up for an enemy. The way back ends at
    // the height read here, so the head must be at rest when this is called.
    const double back = -20 * forward(battle::sideOf(slot));
    animations::playSteps(head, {{.time = time, .y = head.y() + back}, {.time = time, .y = head.y()}});
}

void Effects::Shadow_Effect(int imgId, Slot from, Slot to) const {
    constexpr int shadowCount = 6;
    for (int index = 1; index <= shadowCount; ++index) {
        // The divisor is a double, as integer division would put the first five shadows on the
        // starting slot. The first stands a sixth of the way along, and the last on the target.
        const Point place = positionOf(from) + (positionOf(to) - positionOf(from)) * (index / double{shadowCount});
        Group& shadow = *addFighterCard(game, layer, {.imgId = imgId}, place);
        shadow.setAlpha(0.5);
        // Fading takes from 100ms for the first shadow to 600ms for the last, so the trail
        // vanishes from its start toward the target.
        shadow.animate({.time = paced(game, 100ms * index), .alpha = 0, .onComplete = [&shadow] { shadow.remove(); }});
    }
}

void Effects::HurtNum_Effect(Slot slot, std::string_view text, Figures figures) const {
    pop(game, *NumToImg(layer, text, figures, positionOf(slot)));
}

void Effects::Show_TextImg_Effect(Slot slot, Mark mark) const {
    const char* const image = mark == Mark::Critical ? "image/script/skill/baoji.png" : "image/script/skill/shan.png";
    pop(game, *layer.addImage(image, positionOf(slot)));
}

void Effects::VS_Effect(Callback onEnd) const {
    pop(game, *layer.addImage("image/map/fight/vs.png", screenCenter), std::move(onEnd));
}

}  // namespace palace::fightScene::fightEffectMod
