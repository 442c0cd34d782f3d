/*
 * Builds and updates what one slot of the board shows: a card with its shadow, a troop bar, arrows
 * and looping status effects. All of it hangs in the body, so clearing the body empties the slot,
 * and showFighter does that before it builds anew. Updates of the bar and the status marks do
 * nothing while the handles they need are empty, so they may reach a slot where nobody has stood
 * yet.
 */
#include "screens/fightScene/battle/fighter_head.h"

#include <algorithm>

#include "ui/cards/card.h"
#include "ui/effects/sprite_effect.h"

namespace palace::fightScene {

namespace {

// From the card's centre
constexpr double cardWidth = 100;
constexpr Point shadow{3, 8};
constexpr double barY = 66;
constexpr Size barSize{cardWidth, 8};
/// The fill sits a unit inside the bar on either side.
constexpr Size fillSize{cardWidth - 2, 5};
// The fill is anchored at its left end, 49 left of the centre, so scaling it in x shortens it from
// the right.
constexpr Place fillStart{1 - cardWidth / 2, barY, ReferencePoint::CenterLeft};
constexpr Point attackMark{30, 45};
constexpr Point defenceMark{2, 45};
constexpr Point toArrow{10, -5};
constexpr double emptyBar = 0.00001;
constexpr double fallenAlpha = 0.5;

Handle<Image> addFill(Group& body, const char* image) {
    return body.addImage(image, fillSize, fillStart);
}

}  // namespace

Handle<Group> addFighterCard(Game& game, Group& parent, const battle::Fighter& fighter, Point center) {
    return newHead(game, parent,
                   {.typeID = AwardType::Minister,
                    .sizeID = CardSize::Battle,
                    .setID = fighter.miniIndex,
                    .starlv = fighter.starLevel,
                    .headImgid = fighter.imgId},
                   center);
}

FighterHead::FighterHead(Parent parent, Game& game) : View(parent, game), body_(addGroup()) {}

void FighterHead::showFighter(const battle::Fighter& fighter) {
    dismiss();
    body_->addImage("image/fightScene/shadow.png", shadow);
    addFighterCard(game_, *body_, fighter);
    body_->addImage("image/script/other/hpBg.png", barSize, {0, barY});
    // Added before the fill, which covers it. The strip shows only where the fill has already
    // drawn back.
    lostHp_ = addFill(*body_, "image/script/other/hpLost.png");
    hp_ = addFill(*body_, "image/script/other/hp.png");
    arrows_ = body_->addGroup();
    // Needs hp_ and lostHp_, so it comes after both fills have been added.
    updateHpBar({fighter.troops(), fighter.fullTroops()}, 0ms);
    // Brings the strip to the fill's length at once, so a fighter who enters with 400 of 1000
    // troops shows no fresh loss.
    lostHp_->setXScale(hp_->xScale());
}

void FighterHead::dismiss() {
    body_->clear();
}

void FighterHead::updateHpBar(battle::Troops troops, Millis drainTime) {
    // The check on the full count also keeps the division below from dividing by zero.
    if (!hp_ || troops.full <= 0) return;
    const double ratio = std::clamp(troops.left / troops.full, emptyBar, 1.0);
    // The fill jumps to its new length while the strip follows: with 250 of 1000 left, both end at
    // 0.25. Troops above the full count are shown as a full bar.
    hp_->setXScale(ratio);
    // A drain still running from an earlier hit would pull at the same scale. The new one goes on
    // from wherever the strip stands.
    lostHp_->cancelTransitions();
    lostHp_->animate({.time = drainTime, .xScale = ratio, .easing = Easing::InQuad});
    // Set on each update, so a fallen fighter whose troops rise above 0 is drawn solid again.
    body_->setAlpha(troops.left > 0 ? 1 : fallenAlpha);
}

// Rebuilds the arrows and both status loops from the given marks. The talent's stun has its own
// handle and is left alone, so either stun can end while the other stays.
void FighterHead::showStatusMarks(const battle::StatusMarks& marks) {
    if (!arrows_) return;
    arrows_->clear();
    addArrowMark("image/fightScene/gong.png", attackMark, marks.gong);
    addArrowMark("image/fightScene/fang.png", defenceMark, marks.fang);
    showLoop(chenmo_, silenceEffect, marks.chenmo);
    showLoop(jiyun_, stunEffect, marks.jiyun);
}

void FighterHead::showLoop(Handle<>& mark, int effect, bool isShown) {
    // Comes before the check, so hiding and showing again both clear the old sprite, and repeated
    // calls never stack two loops.
    mark.remove();
    if (!isShown) return;
    const auto sprite = Create_Sprite(game_, *body_, effect, {.endless = true});
    sprite->setPosition({});
    sprite->newPlay();
    mark = sprite;
}

void FighterHead::addArrowMark(const char* image, Point place, battle::Arrow arrow) {
    if (arrow == battle::Arrow::None) return;
    arrows_->addImage(image, place);
    arrows_->addImage(arrow == battle::Arrow::Up ? "image/fightScene/up.png" : "image/fightScene/down.png",
                      place + toArrow);
}

}  // namespace palace::fightScene
