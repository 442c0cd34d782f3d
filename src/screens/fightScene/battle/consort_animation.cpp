#include "screens/fightScene/battle/consort_animation.h"

#include <array>

#include "screens/fightScene/battle/action_animations.h"
#include "screens/fightScene/battle/motions.h"
#include "ui/cards/card.h"
#include "ui/controls.h"

namespace palace::fightScene {

namespace {

constexpr Millis appearance = 1500ms;
constexpr int grandStars = 5;

void burstPetals(Board& board) {
    constexpr std::array<Point, 12> goals{{{-60, -60},
                                           {140, -90},
                                           {340, -90},
                                           {540, -60},
                                           {570, 250},
                                           {570, 550},
                                           {540, 860},
                                           {340, 890},
                                           {140, 890},
                                           {-60, 860},
                                           {-90, 550},
                                           {-90, 250}}};
    constexpr int petalsPerGoal = 6;
    Random& random = board.random();
    for (const Point goal : goals) {
        for (int count = 0; count < petalsPerGoal; ++count) {
            Image& petal = *board.addImage("image/fightScene/hua.png", {250, 400});
            const Point scatter{random.between(-90, 90), random.between(-90, 90)};
            const Millis delay{random.between(0, 1000)};
            petal.setScale(0.4 + random.fraction());
            petal.setVisible(false);
            petal.after(delay, [&petal] { petal.setVisible(true); });
            petal.animate(movedTo(goal + scatter, {.time = Millis{random.between(100, 400)},
                                                   .delay = delay,
                                                   .rotation = random.between(-360, 360),
                                                   .onComplete = [&petal] { petal.remove(); }}));
        }
    }
}

void showPortrait(Board& board, const battle::ConsortSkill& cast) {
    const BeautyRow* const row = board.game().gSetting.beauty.find(cast.consort.beautyid);
    const bool isOwn = cast.side == Side::Own;
    const auto portrait = newHead(board.game(), board,
                                  {.typeID = AwardType::Beauty,
                                   .sizeID = CardSize::Large,
                                   .setID = cast.consort.beautyid,
                                   .addedStarlv = row ? cast.consort.starLevel - row->starLevel : 0,
                                   .showStar = false},
                                  {240, isOwn ? 640 : 160});
    play(board, *portrait, {easedOut({.time = appearance, .y = isOwn ? 320 : 480})});
    // The fade gathers pace late, so that she is seen before she goes.
    playAndRemove(board, *portrait, {{.time = appearance, .alpha = 0, .easing = Easing::InExpo}});
}

void playIntro(Board& board, const battle::ConsortSkill& cast) {
    const bool isGrand = cast.consort.starLevel >= grandStars;
    const auto intro = board.addGroup();
    addBlocker(*intro, isGrand ? 204 : 128);

    const auto light = intro->addImage("image/fightScene/baiguang.png", {400, 960}, {240, 480});
    play(board, *light, {{.time = appearance, .xScale = 6, .alpha = 0}});
    const auto aura = Create_Sprite(board.game(), *intro, isGrand ? 996 : 1000, {.speed = board.speed()});
    aura->setPosition(isGrand ? Point{240, 380} : Point{200, 480});
    aura->newPlay();
    playAndRemove(board, *intro, {{.time = appearance}});
    burstPetals(board);
    showPortrait(board, cast);
}

void playHarm(Board& board, const battle::ConsortSkill& cast) {
    if (cast.skill->playType == PlayType::AtTargets) {
        strikeTargets(board, cast.targets, cast.skill->skillImg, board.speed());
    } else {
        fullScreenSkillEffect(board, cast.side, cast.skill->skillImg);
        for (const battle::Impact& target : cast.targets) board.updateHpBar(target.slot);
    }
    shakeHeads(board, cast.targets);
    showDamageNumbers(board, cast.targets);
}

void playSkill(Board& board, const battle::ConsortSkill& cast) {
    switch (cast.skill->skillType) {
        case SkillType::Attack: return playHarm(board, cast);
        case SkillType::Heal:
            strikeTargets(board, cast.targets, cast.skill->skillImg, board.speed());
            return showHealNumbers(board, cast.targets);
        case SkillType::AttackBuff:
        case SkillType::DefenceBuff:
            for (const battle::Impact& target : cast.targets) showBuffEffect(board, target.slot, cast.skill->skillImg);
    }
}

}  // namespace

void animateConsortSkill(Board& board, const battle::ConsortSkill& cast) {
    if (cast.skill->skillType != SkillType::Attack) board.game().gMusic.play(Sound::buf);
    playIntro(board, cast);
    board.later(battle::consortIntroTime, [&board, cast] { playSkill(board, cast); });
}

}  // namespace palace::fightScene
