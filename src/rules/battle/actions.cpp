/*
 * Carries out one action of the fighter in `attackIndex`, from choosing targets to the length of
 * the animation. Troops, statuses and talents change at once, while the emitted events only carry
 * the settled figures and the times at which to show them. A single blow and a skill's blows share
 * the same tail: land the hit, roll what is thrown back, then settle the reflections. The random
 * draws come from the generator in the fight, so their order is part of the outcome.
 */
#include "rules/battle/actions.h"

#include <algorithm>

#include "rules/battle/resolution.h"
#include "rules/battle/statuses.h"
#include "rules/battle/talents.h"
#include "rules/battle/targets.h"
#include "rules/rounding.h"

namespace palace::battle {
namespace {

constexpr double criticalFactor = 1.5;

constexpr Delay commonAttackTime{1550ms};
constexpr Delay supportSkillTime{2200ms};
constexpr Delay blowLandsAt{150ms};
// The first figure shrinks with the battle speed and the second does not: at speed 2 this comes to
// 150 / 2 + 20 = 95 ms.
constexpr Delay attackTalentAt{150ms, 20ms};
constexpr Delay dodgeTalentAt{100ms, 20ms};
constexpr Delay reflectionLandsAt{600ms};

struct SkillTimes {
    Delay marksAt;
    Delay length;
};

SkillTimes timesOf(const MinisterSkillRow& skill) {
    switch (skill.caster) {
        case CasterMove::Charge: return {{450ms}, {1600ms}};
        case CasterMove::ShadowStrikes: return {{1600ms}, {2600ms}};
        case CasterMove::InPlace: break;
    }
    // A skill cast in place shows its marks from the start, and only its length depends on where
    // the effect plays.
    return {{0ms}, {skill.playType == PlayType::AtTargets ? 1600ms : 3500ms}};
}

// The factor is applied before rounding, so a critical blow of 101 reaches the rounding as 151.5.
Amount withCritical(double damage, bool isCritical) {
    return floorToAmount(isCritical ? damage * criticalFactor : damage);
}

/// Takes a blow from its target's troops, and leaves in `hit` what it came to.
void land(Fight& fight, Impact& hit) {
    // A landed blow costs at least one: 30 against a reduction of 50 gives -20, which becomes 1.
    // The result is written back to the hit because the reflection and the event are made from it.
    hit.amount = std::max<Amount>(1, hit.amount - talentAmount(fight, hit.slot, Talent::FlatReduction));
    Fighter& target = fight.info[hit.slot];
    target.lose(hit.amount);
    if (!target.isAlive()) applyKillTalents(fight, hit.slot);
    showTalent(fight, hit.slot, {Talent::GrowingDefence, Talent::DesperateDefence, Talent::FlatReduction}, afterTheHit);
}

// Call this after `land`, since the share thrown back is rolled from the reduced amount.
Amount takeReflection(Fight& fight, const Impact& hit) {
    const Amount reflected = rollReflection(fight, hit.slot, hit.amount);
    fight.attacker().lose(reflected);
    return reflected;
}

/// An action's reflections show as one number.
void settleReflections(Fight& fight, Slot lastTarget, Amount total) {
    if (total <= 0) return;
    // An extra action makes the engine step back and replay this fighter's position, which must
    // not happen for one felled by his own reflected blow.
    if (!fight.attacker().isAlive()) fight.dieInfo.extraAction = false;
    showTalent(fight, lastTarget, {Talent::Reflection}, afterTheHit);
    fight.emit(Recoil{fight.attackIndex, total}, reflectionLandsAt);
}

void dodge(Fight& fight, Slot target) {
    healOnDodge(fight, target);
    fight.emit(Dodge{fight.attackIndex, target});
    showTalent(fight, target, {Talent::Evasion}, dodgeTalentAt);
}

void strike(Fight& fight, Slot target) {
    Impact hit{.slot = target, .isCritical = fight.rollPercent(critChance(fight, target))};
    hit.amount = withCritical(static_cast<double>(commonAttackDamage(fight, target)), hit.isCritical);
    // The talents are given the damage with the critical factor already in it, and what they add
    // is not multiplied again.
    hit.amount += talentDamage(fight, {Talent::FlatDamage, Talent::Finisher}, target, hit.amount);
    rollGrapple(fight, target);
    land(fight, hit);
    settleReflections(fight, target, takeReflection(fight, hit));

    const Slot attacker = fight.attackIndex;
    // The event copies the hit, so it has to follow `land` or it would show the amount before
    // reduction.
    fight.emit(CommonAttack{attacker, hit});
    if (hit.isCritical) showTalent(fight, attacker, {Talent::KeenEye}, blowLandsAt);
    showTalent(fight, attacker, {Talent::Might, Talent::GrowingAttack, Talent::DesperateAttack, Talent::FlatDamage},
               attackTalentAt);
    showAttackTalent(fight, {Talent::Finisher}, {&hit, 1}, attackTalentAt);
}

Delay healTargets(Fight& fight, const MinisterSkillRow& skill, const Slots& targets) {
    const Amount amount = skillHealAmount(fight.attacker());
    std::vector<Impact> heals;
    for (const Slot target : targets) {
        // The base amount is the same for the whole skill and is worked out once; only the
        // recovery bonus differs by target.
        heals.push_back({target, amount + recoveryBonus(fight, target, amount)});
        fight.info[target].heal(heals.back().amount);
        showTalent(fight, target, {Talent::Recovery});
    }
    fight.emit(SkillHeal{fight.attackIndex, &skill, std::move(heals)});
    return supportSkillTime;
}

Delay addSkillBuffs(Fight& fight, const MinisterSkillRow& skill, const Slots& targets) {
    const SkillEffect& effect = skill.effectsAdd;
    for (const Slot target : targets) {
        addBuff(fight.info[target], {skill.skillType, effect.mode, effect.amount, effect.rounds});
    }
    // The marks are read from the fighters here, so this must stay below the loop to include the
    // new buffs.
    fight.emit(refreshStatusMarks(fight.info));
    fight.emit(SkillBuff{fight.attackIndex, &skill, targets});
    return supportSkillTime;
}

/// Every blow is measured before the first one lands, so neither the skill's own status nor a curse changes them.
std::vector<Impact> measureSkillHits(Fight& fight, const Slots& targets) {
    const bool isAlwaysCritical = findTalent(fight, fight.attackIndex, {Talent::CriticalSkill}) != nullptr;
    std::vector<Impact> hits;
    hits.reserve(targets.size());
    for (const Slot target : targets) {
        // The roll stands on the left of the `||` so that it is drawn even when the talent already
        // decides. Swapping the two would skip the draw and shift every later random result.
        const bool isCritical = fight.rollPercent(critChance(fight, target)) || isAlwaysCritical;
        hits.push_back({target, withCritical(skillAttackDamage(fight, target), isCritical), isCritical});
    }
    return hits;
}

// A cost of zero leaves no trace: neither a loss nor an empty number on the attacker.
void paySacrifice(Fight& fight) {
    const Amount cost = sacrificeCost(fight);
    if (cost == 0) return;
    fight.attacker().lose(cost);
    fight.emit(Recoil{fight.attackIndex, cost}, afterTheHit);
}

// Expects at least one hit, as it reads the last one. `castSkill` turns an empty choice of targets
// into a common attack before it gets here.
void landSkillHits(Fight& fight, std::vector<Impact>& hits) {
    Amount reflected = 0;
    for (Impact& hit : hits) {
        if (hit.isCritical) stunByCritical(fight, hit.slot);
        hit.amount += talentDamage(fight, {Talent::Sacrifice, Talent::Finisher}, hit.slot, hit.amount);
        hit.amount += talentAmount(fight, fight.attackIndex, Talent::FlatDamage);
        // The price is paid once per skill, when the last hit's bonuses are known but before that
        // hit lands. Comparing addresses works because the loop holds references into a vector
        // that does not grow.
        if (&hit == &hits.back()) paySacrifice(fight);
        land(fight, hit);
        reflected += takeReflection(fight, hit);
    }
    settleReflections(fight, hits.back().slot, reflected);
}

Delay castAttack(Fight& fight, const MinisterSkillRow& skill, const Slots& targets) {
    std::vector<Impact> hits = measureSkillHits(fight, targets);
    // The status goes on between measuring and landing: the measured damage ignores it, but it is
    // in place for whatever `landSkillHits` rolls and triggers.
    applySkillStatus(fight, skill, targets, fight.attacker().enchantingValues.statusInflict);
    landSkillHits(fight, hits);
    plunder(fight, hits);
    showAttackTalent(fight,
                     {Talent::Might, Talent::Sacrifice, Talent::GrowingAttack, Talent::DesperateAttack,
                      Talent::CriticalSkill, Talent::FlatDamage, Talent::Plunder, Talent::Finisher},
                     hits);

    const SkillTimes times = timesOf(skill);
    // The hits are moved away here, so `plunder` and the talent captions, which read them, must
    // come earlier.
    fight.emit(SkillAttack{fight.attackIndex, &skill, std::move(hits)});
    fight.emit(refreshStatusMarks(fight.info), times.marksAt);
    return times.length;
}

}  // namespace

Delay commonAttack(Fight& fight) {
    const auto target = selectCommonTarget(fight.info, fight.attackIndex);
    // With nobody to strike, the action has no events and a length of zero.
    if (!target) return {};

    if (fight.rollPercent(hitChance(fight, *target))) {
        strike(fight, *target);
    } else {
        dodge(fight, *target);
    }
    return commonAttackTime;
}

Delay castSkill(Fight& fight) {
    // The attacker must have a skill, as the pointer is followed unchecked. The events keep the
    // row's address too, so the row has to outlive them.
    const MinisterSkillRow& skill = *fight.attacker().skillInfo;
    const Slots targets = selectSkillTargets(fight.info, fight.random, skill, fight.attackIndex);
    if (targets.empty()) return commonAttack(fight);

    if (skill.skillType == SkillType::Attack) return castAttack(fight, skill, targets);
    if (skill.skillType == SkillType::Heal) return healTargets(fight, skill, targets);
    return addSkillBuffs(fight, skill, targets);
}

}  // namespace palace::battle
