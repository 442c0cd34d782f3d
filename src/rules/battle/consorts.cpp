/*
 * Decides whether a consort steps in for a side and carries out her skill. The engine calls
 * `rollConsort` first, then `rollRankSkill` for the same consort, and passes the chosen skill id
 * to `castConsortSkill`. That picks the targets and hands over to healing, harming or buffing,
 * which change the fighters at once and fill in the targets of the event. Her strength comes from
 * her own table row and growth, not from the fighter in `attackIndex`, who lends her only his
 * column.
 */
#include "rules/battle/consorts.h"

#include "rules/battle/resolution.h"
#include "rules/battle/statuses.h"
#include "rules/battle/targets.h"
#include "rules/rounding.h"

namespace palace::battle {
namespace {

// A newcomer is sure to see a consort step in.
constexpr int lastNewcomerLevel = 10;
constexpr int newcomerRound = 2;

constexpr int lowestRank = 1;
constexpr double leastBuff = 10;
// Both lengths include the intro, so this one is 2800 ms in all.
constexpr Delay skillTime{consortIntroTime + 800ms};
constexpr Delay blowAtTargetsTime{consortIntroTime + 600ms};

/// `resistance` is in per cent.
Amount consortSkillAmount(const Fight& fight, const ConsortSkill& cast, Slot target, double resistance) {
    const SkillEffect& effect = cast.skill->effectsAdd;
    const double full = fight.info[target].fullTroops();
    const double extra = effect.mode == AmountMode::Flat ? full + effect.amount : full * effect.amount / 100;
    const double amount = (consortAttack(fight.tables, cast.consort) + extra) * (1 - resistance / 100);
    // The cut is that of the target's side and comes off after the resistance. With 3000 before
    // both, a resistance of 25 leaves 2250, and a cut of 0.1 leaves 2025.
    return floorToAmount(amount - amount * fight.info.support(sideOf(target)).scienceDamageCut());
}

Delay heal(Fight& fight, ConsortSkill cast, const Slots& targets) {
    for (const Slot target : targets) {
        cast.targets.push_back({target, consortSkillAmount(fight, cast, target, 0)});
        fight.info[target].heal(cast.targets.back().amount);
    }
    fight.emit(std::move(cast));
    return skillTime;
}

Delay addConsortBuff(Fight& fight, ConsortSkill cast, const Slots& targets) {
    const SkillEffect& effect = cast.skill->effectsAdd;
    // The effect's amount is a divisor here, so a larger one makes a weaker buff, and it must not
    // be zero. An attack of 3000 with an amount of 100 gives 10 + 30 = 40.
    const double value = leastBuff + consortAttack(fight.tables, cast.consort) / effect.amount;
    for (const Slot target : targets) {
        replaceBuff(fight.info[target], {cast.skill->skillType, effect.mode, value, effect.rounds});
        cast.targets.push_back({.slot = target});
    }
    fight.emit(refreshStatusMarks(fight.info));
    fight.emit(std::move(cast));
    return skillTime;
}

/// No talent takes part in a consort's blow.
Delay harm(Fight& fight, ConsortSkill cast, const Slots& targets) {
    // This refers to the table row and not to `cast`, so it can still be read after the event has
    // been moved away.
    const BeautySkillRow& skill = *cast.skill;
    applySkillStatus(fight, skill, targets);
    for (const Slot target : targets) {
        cast.targets.push_back({target, consortSkillAmount(fight, cast, target, fight.info[target].antiMagic)});
        fight.info[target].lose(cast.targets.back().amount);
    }

    const bool hasAnimation = skill.skillZuhe == 0;
    // Without an animation there is no event to update the bars, so each target gets its own. The
    // zero length returned still ends the step.
    if (!hasAnimation) {
        for (const Slot target : targets) fight.emit(BarChanged{target});
        fight.emit(refreshStatusMarks(fight.info));
        return {};
    }
    fight.emit(std::move(cast));
    // The marks wait for the intro to end, or they would appear before the blow that brings them.
    fight.emit(refreshStatusMarks(fight.info), {consortIntroTime});
    return skill.playType == PlayType::AtTargets ? blowAtTargetsTime : skillTime;
}

}  // namespace

std::optional<Consort> rollConsort(Fight& fight, Side side) {
    const Support& support = fight.info.support(side);
    if (support.consorts.empty()) return std::nullopt;

    // The guarantee is for the own side alone, and it skips the percentage roll altogether,
    // leaving only the choice among the consorts.
    const bool isSure =
        side == Side::Own && fight.info.kingLevel <= lastNewcomerLevel && fight.roundNum == newcomerRound;
    // The base chance depends on how many consorts the side has, and the side's bonus is added in
    // percentage points.
    const double chance = fight.tables.beautySkill_probability.atOrLast(static_cast<int>(support.consorts.size()));
    if (!isSure && !fight.rollPercent(chance + support.consortChanceAdd())) return std::nullopt;
    return fight.random.pick(support.consorts);
}

bool rollRankSkill(Fight& fight, const Consort& consort) {
    const ConcubineTitleRow* rank = fight.tables.concubineTitles.find(consort.titleId);
    // The roll comes last, so a consort without a usable rank skill draws nothing from the
    // generator.
    return rank && consort.titleId != lowestRank && consort.titleSkill != 0 && fight.rollPercent(rank->skillChance);
}

double consortAttack(const Tables& tables, const Consort& consort) {
    const BeautyRow& row = tables.beauty.at(consort.beautyid);
    // Growth starts at level 1, and each breakthrough counts as one more level. With a base of
    // 100, 10 per level, level 5 and two breakthroughs this is 100 + 10 * 6 = 160.
    const double charm = row.att + row.attAdd * (consort.lv - 1 + consort.breakThroughLv);
    // The factor of the highest star multiplies the charm only: 160 at 1.5 with 30 added gives
    // 270.
    return (consort.starLevel >= highestStar ? charm * row.xishu5 : charm) + consort.addAtt;
}

std::optional<Delay> castConsortSkill(Fight& fight, Side side, const Consort& consort, int skillId) {
    const BeautySkillRow* skill = fight.tables.beautySkill.find(skillId);
    if (!skill) return std::nullopt;

    // She has no column of her own, and takes that of the round's last slot.
    const Slots targets = selectTargets(fight.info, fight.random, skill->targetSelect, targetSide(*skill, side),
                                        columnOf(fight.attackIndex));
    fight.emit(ConsortVoice{fight.tables.beauty.at(consort.beautyid).music});
    // Returning nothing, unlike a zero delay, lets the engine go on to the next position in the
    // same step.
    if (targets.empty()) return std::nullopt;

    // Each branch gets its own copy and fills in the targets there.
    const ConsortSkill cast{.side = side, .consort = consort, .skill = skill};
    if (skill->skillType == SkillType::Attack) return harm(fight, cast, targets);
    if (skill->skillType == SkillType::Heal) return heal(fight, cast, targets);
    return addConsortBuff(fight, cast, targets);
}

}  // namespace palace::battle
