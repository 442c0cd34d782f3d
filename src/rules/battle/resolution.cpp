/*
 * Works out the chances and amounts of the acting fighter's blow, heal or status. Attack and
 * defence start from the attributes as statuses and buffs change them, then take in talents, and
 * the damage formulas build on the result. Amounts are only returned; the one change made to a
 * fighter here is the status that a successful roll adds.
 */
#include "rules/battle/resolution.h"

#include <algorithm>

#include "rules/battle/statuses.h"
#include "rules/battle/talents.h"
#include "rules/rounding.h"

namespace palace::battle {
namespace {

constexpr double leastHitChance = 30;
constexpr double mostCritChance = 30;
constexpr double leastShareOfAttack = 0.1;
constexpr Seconds firstSeedOffset = 2;

// Attack 1000 against defence 950 leaves 100, not 50, since a tenth of the attack gets through any
// defence.
double pastDefence(const Fight& fight, Slot target) {
    const double attack = attackValue(fight);
    return std::max(attack - defenceValue(fight, target), leastShareOfAttack * attack);
}

double statusChance(const SkillStatus& status, const Fighter& target, const ByStatus& inflict) {
    // Leaves before the index below is formed, which fits only the four kinds from Silence on.
    if (status.kind == StatusKind::None) return 0;
    const auto kind = static_cast<std::size_t>(status.kind) - static_cast<std::size_t>(StatusKind::Silence);
    return status.chance - target.gemEffectValue.statusResist.at(kind) - target.enchantingValues.statusResist.at(kind) +
           inflict.at(kind);
}

}  // namespace

bool rollSkillTrigger(Fight& fight) {
    const Fighter& attacker = fight.attacker();
    const MinisterSkillRow& skill = *attacker.skillInfo;
    const double science = fight.info.support(sideOf(fight.attackIndex)).skillChanceAdd(skill.id);
    return fight.rollPercent(skill.effectsAdd.chance + science + attacker.gemEffectValue.skillChance);
}

double hitChance(const Fight& fight, Slot target) {
    const double hit = fight.attacker().attribute[Attribute::Hit];
    const double dodge = fight.info[target].attribute[Attribute::Dodge];
    const double chance = (950 + 95 * hit) / (1000 + 95 * hit + 5 * dodge) * 100;
    // The floor comes after Evasion, so the talent cannot push the chance under 30. With hit and
    // dodge at 0 the formula gives 950 / 1000, or 95.
    return std::max(leastHitChance, chance - static_cast<double>(talentAmount(fight, target, Talent::Evasion)));
}

double critChance(const Fight& fight, Slot target) {
    const double critical = fight.attacker().attribute[Attribute::Critical];
    const double resistance = fight.info[target].attribute[Attribute::CriticalResistance];
    const double chance = (50 + 5 * critical) / (1000 + 5 * critical + 95 * resistance) * 100;
    const Amount keenEye = talentAmount(fight, fight.attackIndex, Talent::KeenEye);
    // KeenEye is added after the cap: a chance of 36 is cut to 30, and 10 from the talent makes
    // 40.
    return std::min(mostCritChance, chance) + static_cast<double>(keenEye);
}

double attackValue(const Fight& fight) {
    const Fighter& attacker = fight.attacker();
    return modifiedAttack(attacker) + static_cast<double>(talentAttack(fight, fight.attackIndex)) -
           attacker.talentBuf.attackDown;
}

double defenceValue(const Fight& fight, Slot target) {
    return modifiedDefence(fight.info[target]) + static_cast<double>(talentDefence(fight, target));
}

Amount commonAttackDamage(const Fight& fight, Slot target) {
    return floorToAmount(pastDefence(fight, target) + fight.attacker().gemEffectValue.damage);
}

double skillAttackDamage(const Fight& fight, Slot target) {
    const Fighter& caster = fight.attacker();
    const double percent = caster.skillInfo->effectsAdd.amount;
    // A magical skill skips defence and meets `antiMagic` instead: attack 1000 at 150 per cent
    // against 20 gives 1200.
    double damage = caster.skillInfo->attackType == AttackType::Magical
                        ? attackValue(fight) * percent / 100 * (1 - fight.info[target].antiMagic / 100)
                        : pastDefence(fight, target) * percent / 100;
    damage *= 1 + caster.guanzhiNum / 100.0;
    // The gem's damage joins last, so neither the skill's percentage nor the target's science
    // changes it.
    return damage - damage * fight.info.support(sideOf(target)).scienceDamageCut() + caster.gemEffectValue.damage;
}

Amount skillHealAmount(const Fighter& caster) {
    const SkillEffect& effect = caster.skillInfo->effectsAdd;
    const bool isFlat = effect.mode == AmountMode::Flat;
    // Takes the bare attribute, so buffs, statuses and talents do not change a heal.
    return floorToAmount(isFlat ? effect.amount : caster.attribute[Attribute::Attack] * effect.amount / 100);
}

void applySkillStatus(Fight& fight, const SkillRow& skill, const Slots& targets, const ByStatus& inflict) {
    const SkillStatus& status = skill.addState;
    Seconds seed = fight.clock + firstSeedOffset;
    for (const Slot slot : targets) {
        // With the clock at 100, three targets get the seeds 102, 103 and 104, so a roll depends
        // on the target's place in the list and not on earlier draws.
        fight.random.seed(static_cast<std::uint64_t>(seed++));
        Fighter& target = fight.info[slot];
        if (fight.rollPercent(statusChance(status, target, inflict))) {
            addStatus(target, {status.kind, status.value, status.rounds});
        }
    }
}

}  // namespace palace::battle
