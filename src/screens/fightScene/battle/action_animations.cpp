/*
 * Plays the outcome of each battle action as effects, head movements and numbers on the board.
 * Most functions start an opening motion at once and queue the impact with board.later, so they
 * return before the animation is over. Queued steps hold their own copy of the action but only a
 * reference to the board, so the board has to outlive them. Health bars are refreshed by the step
 * that shows the blow or the cure, not by the caller.
 */
#include "screens/fightScene/battle/action_animations.h"

#include <array>

#include "screens/fightScene/battle/motions.h"
#include "ui/animations.h"
#include "ui/common/palette.h"

namespace palace::fightScene {

namespace {

constexpr int strikeEffect = 53;

// The caster runs at the first target only, while the blow lands on all of them three beats later.
// Reading front() relies on animateSkill having turned away an empty list.
void animateCharge(Board& board, const battle::SkillAttack& attack) {
    charge(board, attack.caster, attack.hits.front().slot);
    board.later(3 * beat, [&board, attack] {
        strikeTargets(board, attack.hits, attack.skill->skillImg);
        for (const battle::Impact& hit : attack.hits) {
            knockHead(board, hit.slot, -forward(battle::sideOf(attack.caster)));
        }
        showCriticalMarks(board, attack.hits);
        showDamageNumbers(board, attack.hits);
    });
    showSkillName(board, attack.caster, attack.skill->name, 1000ms);
}

// The effect and the health bars come at once in both cases. At the targets, the numbers and
// shaking follow directly; a full-screen skill holds them back by 200 ms and shows no critical
// marks.
void animateInPlace(Board& board, const battle::SkillAttack& attack) {
    strikeTargets(board, attack.hits, attack.skill->skillImg);
    pulseHead(board, attack.caster);
    // The hits are captured by value, since for a full-screen skill this runs after the function
    // has returned.
    const auto land = [&board, hits = attack.hits] {
        showDamageNumbers(board, hits);
        shakeHeads(board, hits);
    };
    if (attack.skill->playType == PlayType::AtTargets) {
        showCriticalMarks(board, attack.hits);
        land();
    } else {
        fullScreenSkillEffect(board, battle::sideOf(attack.caster), attack.skill->skillImg);
        board.later(200ms, land);
    }
    showSkillName(board, attack.caster, attack.skill->name, 1000ms);
}

// Adds a second head with the caster's look 100 units from the target, swings it, and lets it
// remove itself after four beats.
void strikeAsShadow(Board& board, Slot caster, const battle::Fighter& fighter, Slot target) {
    const Handle<FighterHead> shadow = board.add<FighterHead>(board.game());
    shadow->showFighter(fighter);
    shadow->setPosition(slotPosition(target) + Point{0, 100 * forward(battle::sideOf(target))});
    swingHead(board, battle::sideOf(caster), *shadow);
    playAndRemove(board, *shadow, {{.time = 4 * beat}});
    knockHead(board, target, ySign(caster, target));
}

void animateShadowStrikes(Board& board, const battle::SkillAttack& attack) {
    constexpr Millis strike = 1200ms;
    // The shadows strike at 1200 ms and last four beats, so the real head comes back just as they
    // go.
    constexpr Millis reappearance = strike + 4 * beat;
    fadeCasterHead(board, attack.caster);
    showSkillName(board, attack.caster, attack.skill->name, reappearance);
    // The fighter is copied when the skill starts, so the shadows show the caster as it was then,
    // whatever changes on the board before the strike.
    board.later(strike, [&board, attack, fighter = board.info()[attack.caster]] {
        for (const battle::Impact& hit : attack.hits) {
            strikeAsShadow(board, attack.caster, fighter, hit.slot);
            board.loopEffectAt(hit.slot, attack.skill->skillImg, 1000ms);
        }
        showCriticalMarks(board, attack.hits);
        showDamageNumbers(board, attack.hits);
    });
    board.later(reappearance, [&board, attack] {
        board.head(attack.caster).setAlpha(1);
        // Here the bars wait for the caster's return, later than the damage numbers.
        for (const battle::Impact& hit : attack.hits) board.updateHpBar(hit.slot);
    });
}

void flashScreen(Board& board) {
    constexpr double quakeMargin = 20;
    // The box is part of the board and moves with it, so it is made 20 units larger on each side
    // to keep the screen's edges covered during a quake.
    const auto flash = board.addBox(screenRect.grown(quakeMargin).size(), color::orange, screenCenter);
    flash->setAlpha(0.6);
    playAndRemove(board, *flash, {{.time = 300ms, .alpha = 0}});
}

}  // namespace

void animateCommonAttack(Board& board, const battle::CommonAttack& attack) {
    const Slot target = attack.hit.slot;
    // One picture serves both directions: it is turned by 180 degrees when the own side attacks.
    board.playEffectAt(target, strikeEffect)->setRotation(battle::sideOf(attack.attacker) == Side::Own ? 180 : 0);
    lunge(board, attack.attacker, target);
    board.later(beat, [&board, attack, target] {
        showCriticalMarks(board, {attack.hit});
        showDamageNumbers(board, {attack.hit});
        board.updateHpBar(target);
        knockHead(board, target, ySign(attack.attacker, target));
    });
}

void animateDodge(Board& board, const battle::Dodge& dodge) {
    board.game().gMusic.play(Sound::shanbi);
    lunge(board, dodge.attacker, dodge.target);
    sidestep(board, dodge.attacker, dodge.target);
    showDodgeMark(board, dodge.target);
}

void animateSkill(Board& board, const battle::SkillAttack& attack) {
    // Without hits nothing plays, not even the skill's name.
    if (attack.hits.empty()) return;
    switch (attack.skill->caster) {
        case CasterMove::Charge: return animateCharge(board, attack);
        case CasterMove::InPlace: return animateInPlace(board, attack);
        case CasterMove::ShadowStrikes: return animateShadowStrikes(board, attack);
    }
}

void animateHeal(Board& board, const battle::SkillHeal& heal) {
    constexpr Millis windUp = 400ms;
    // The numbers are put up at the start, and raiseNumbers sets them moving only after the
    // wind-up, together with the effects and the health bars.
    showHealNumbers(board, heal.heals);
    showSkillName(board, heal.caster, heal.skill->name, windUp);
    pulseHead(board, heal.caster);
    board.later(windUp, [&board, heal] {
        for (const battle::Impact& target : heal.heals) {
            board.loopEffectAt(target.slot, heal.skill->skillImg, 800ms);
            board.updateHpBar(target.slot);
        }
        board.raiseNumbers();
    });
}

void animateBuff(Board& board, const battle::SkillBuff& buff) {
    board.game().gMusic.play(Sound::buf);
    for (const Slot target : buff.targets) showBuffEffect(board, target, buff.skill->skillImg);
}

void showBuffEffect(Board& board, Slot slot, int effect) {
    pulseHead(board, slot);
    board.playEffectAt(slot, effect);
}

void strikeTargets(Board& board, const Impacts& targets, int effect, double effectSpeed) {
    for (const battle::Impact& target : targets) {
        board.playEffectAt(target.slot, effect, {.speed = effectSpeed});
        board.updateHpBar(target.slot);
    }
}

void fullScreenSkillEffect(Board& board, Side caster, int effect) {
    struct Burst {
        Point place;
        Millis start;
    };
    constexpr std::array bursts{Burst{{80, 200}, 0ms}, Burst{{210, 170}, 100ms}, Burst{{310, 200}, 500ms},
                                Burst{{370, 160}, 1000ms}};
    // Bursts for the other side's skill land 400 units lower, so the first one moves from y = 200
    // to y = 600.
    const Point shift{0, caster == Side::Own ? 0 : 400};
    for (const Burst& burst : bursts) {
        board.later(burst.start, [&board, effect, place = burst.place + shift] {
            const auto sprite = Create_Sprite(board.game(), board, effect);
            sprite->setPosition(place);
            sprite->newPlay();
        });
    }
    // The first flash falls at 500 ms, the moment the quake below begins.
    for (const Millis time : {500ms, 900ms, 1100ms}) board.later(time, [&board] { flashScreen(board); });

    // A quake that the last one has not finished would leave the board out of place.
    board.cancelTransitions();
    // Cancelling stops the old quake wherever it was, so the board is put back at its origin
    // before the new one starts from there.
    board.setPosition({});
    animations::apply9(board, {.delay = 500ms, .loop = 2});
}

}  // namespace palace::fightScene
