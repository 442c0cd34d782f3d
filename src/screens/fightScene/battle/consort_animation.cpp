/*
 * Plays a consort's skill in two parts. The intro puts a veil, light and aura over the board, then
 * petals and her portrait on top; after the engine's intro time, the skill's type selects harm,
 * healing or a buff on the targets. Most pieces remove themselves, so the second part starts from
 * the timer alone and needs nothing from the first.
 */
#include "screens/fightScene/battle/consort_animation.h"

#include <array>

#include "screens/fightScene/battle/action_animations.h"
#include "screens/fightScene/battle/motions.h"
#include "ui/cards/card.h"
#include "ui/controls.h"

namespace palace::fightScene {

namespace {

// Shared by the light, the portrait and the whole intro group, so they end together.
constexpr Millis appearance = 1500ms;
constexpr int grandStars = 5;
// The veil, the light and the aura; a consort of `grandStars` or more has a darker veil and a grander aura
constexpr int veilDim = 128;
constexpr int grandVeilDim = 204;
constexpr Size lightSize{400, 960};
constexpr Point lightCenter{240, 480};
constexpr double lightSpread = 6;
constexpr int auraEffect = 1000;
constexpr int grandAuraEffect = 996;
constexpr Point auraCenter{200, 480};
constexpr Point grandAuraCenter{240, 380};
// Her portrait rises from below for one's own side, and falls from above for the enemy's
constexpr double portraitX = 240;
constexpr double ownPortraitFrom = 640;
constexpr double ownPortraitTo = 320;
constexpr double enemyPortraitFrom = 160;
constexpr double enemyPortraitTo = 480;
// The petals burst from near the middle towards points around the screen, each scattered about its goal
constexpr Point petalsFrom{250, 400};
constexpr int petalScatter = 90;
constexpr double smallestPetal = 0.4;
constexpr int latestPetal = 1000;
constexpr int quickestPetal = 100;
constexpr int slowestPetal = 400;

// Sends out 72 petals, six for each of twelve goals. Their times are not scaled by the battle
// speed: the last may start after 1000ms and fly for 400ms, so the burst is over within about
// 1400ms at every speed.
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
            Image& petal = *board.addImage("image/fightScene/hua.png", petalsFrom);
            // A petal bound for {570, 250} ends with x from 480 to 660 and y from 160 to 340.
            const Point scatter{random.between(-petalScatter, petalScatter),
                                random.between(-petalScatter, petalScatter)};
            const Millis delay{random.between(0, latestPetal)};
            petal.setScale(smallestPetal + random.fraction());
            // Hidden until its own delay has passed; otherwise the waiting petals would lie in a
            // visible heap at the starting point. The same delay must therefore go to the timer
            // and to the motion.
            petal.setVisible(false);
            petal.after(delay, [&petal] { petal.setVisible(true); });
            petal.animate(movedTo(goal + scatter, {.time = Millis{random.between(quickestPetal, slowestPetal)},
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
                                  {portraitX, isOwn ? ownPortraitFrom : enemyPortraitFrom});
    // This slide and the fade below start together and last equally long, so the portrait is
    // removed just as it arrives.
    play(board, *portrait, {easedOut({.time = appearance, .y = isOwn ? ownPortraitTo : enemyPortraitTo})});
    // The fade gathers pace late, so that she is seen before she goes.
    playAndRemove(board, *portrait, {{.time = appearance, .alpha = 0, .easing = Easing::InExpo}});
}

// Veil, light and aura share one group, so removing it clears them together. Petals and portrait
// are added to the board afterwards and so lie above the veil.
void playIntro(Board& board, const battle::ConsortSkill& cast) {
    const bool isGrand = cast.consort.starLevel >= grandStars;
    const auto intro = board.addGroup();
    addBlocker(*intro, isGrand ? grandVeilDim : veilDim);

    const auto light = intro->addImage("image/fightScene/baiguang.png", lightSize, lightCenter);
    // The light widens to six times its width, from 400 to 2400, while it fades.
    play(board, *light, {{.time = appearance, .xScale = lightSpread, .alpha = 0}});
    const auto aura =
        Create_Sprite(board.game(), *intro, isGrand ? grandAuraEffect : auraEffect, {.speed = board.speed()});
    aura->setPosition(isGrand ? grandAuraCenter : auraCenter);
    aura->newPlay();
    playAndRemove(board, *intro, {{.time = appearance}});
    burstPetals(board);
    showPortrait(board, cast);
}

// strikeTargets updates the bars itself, but the full-screen effect knows only the caster's side,
// so that branch must update each target's bar. Shaking and numbers are common to both.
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
            // Buffs show an effect on each target, with no numbers.
            for (const battle::Impact& target : cast.targets) showBuffEffect(board, target.slot, cast.skill->skillImg);
    }
}

}  // namespace

void animateConsortSkill(Board& board, const battle::ConsortSkill& cast) {
    // Attacks are left out of this sound, which heals and buffs share.
    if (cast.skill->skillType != SkillType::Attack) board.game().gMusic.play(Sound::buf);
    playIntro(board, cast);
    // The cast is copied into the action, which runs after this call has returned and the caller's
    // event may be gone. The board can be held by reference because the timer belongs to it.
    board.later(battle::consortIntroTime, [&board, cast] { playSkill(board, cast); });
}

}  // namespace palace::fightScene
