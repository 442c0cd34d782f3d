/*
 * Works out which fighters a common attack or a skill reaches, reading the fight and changing
 * nothing but the random generator. A skill first has its side and column settled in
 * selectSkillTargets, then goes to selectTargets, which gathers the living slots and narrows them
 * by rule. A common attack skips the rules and shares firstInTheWay with the CommonTarget rule, so
 * both obey the same shielding. A side with nobody left alive gives an empty result.
 */
#include "rules/battle/targets.h"

#include <algorithm>
#include <initializer_list>
#include <span>

namespace palace::battle {
namespace {

constexpr std::size_t randomTargetCount = 3;

Slots living(const FightInfo& info, std::span<const Slot> slots) {
    Slots alive;
    alive.reserve(slots.size());
    for (const Slot slot : slots) {
        if (info.isAlive(slot)) alive.push_back(slot);
    }
    return alive;
}

// Tries the given column of the front row, then its columns 1 to 3, before doing the same in the
// back row. For column 3 the order is 3, 1, 2, 3; the repeat is harmless, since that slot was
// already found dead.
std::optional<Slot> firstInTheWay(const FightInfo& info, Side side, int column) {
    for (const int rowStart : {0, rowSize}) {
        for (const int tried : {column, 1, 2, 3}) {
            if (const Slot slot = slotAt(side, rowStart + tried); info.isAlive(slot)) return slot;
        }
    }
    return std::nullopt;
}

Slots drawThree(Slots left, Random& random) {
    // With three or fewer alive nothing is drawn, so the generator does not advance and the lineup
    // order stays.
    if (left.size() <= randomTargetCount) return left;
    Slots drawn;
    while (drawn.size() < randomTargetCount) {
        const Slot slot = random.pick(left);
        drawn.push_back(slot);
        // Taking the slot out of the pool keeps one fighter from being drawn twice.
        std::erase(left, slot);
    }
    return drawn;
}

/// The lowest slot wins a tie, but a best score of 0 is no choice yet: among all zeros the last is taken.
template <class Score>
Slots highest(const FightInfo& info, const Slots& alive, Score score) {
    Slots choice;
    double best = 0;
    for (const Slot slot : alive) {
        const double value = score(info[slot]);
        // Scores of -500, -300 and -300 choose the second: the first is taken because best is
        // still 0, the second beats it and the third only ties. That test for 0 is what lets
        // negative scores in at all.
        if (best != 0 && value <= best) continue;
        best = value;
        choice = {slot};
    }
    return choice;
}

double negatedTroops(const Fighter& fighter) {
    return -fighter.troops();
}

double shareLost(const Fighter& fighter) {
    return (fighter.fullTroops() - fighter.troops()) / fighter.fullTroops();
}

double attackOf(const Fighter& fighter) {
    return fighter.attribute[Attribute::Attack];
}

}  // namespace

std::optional<Slot> selectCommonTarget(const FightInfo& info, Slot attacker) {
    return firstInTheWay(info, opposite(sideOf(attacker)), columnOf(attacker));
}

Side targetSide(const SkillRow& skill, Side casterSide) {
    return skill.skillType == SkillType::Attack ? opposite(casterSide) : casterSide;
}

Slots selectSkillTargets(const FightInfo& info, Random& random, const SkillRow& skill, Slot caster) {
    const TargetRule rule = skill.targetSelect;
    const bool goesByColumn = rule == TargetRule::FacingColumn || rule == TargetRule::CommonTarget;
    const Side side = goesByColumn ? opposite(sideOf(caster)) : targetSide(skill, sideOf(caster));
    return selectTargets(info, random, rule, side, columnOf(caster));
}

Slots selectTargets(const FightInfo& info, Random& random, TargetRule rule, Side side, int column) {
    const auto lineup = lineupSlots(side);
    switch (rule) {
        // There is no fallback to the other row: when the whole front row is down, the result is
        // empty.
        case TargetRule::FrontRow: return living(info, std::span{lineup}.first(rowSize));
        case TargetRule::BackRow: return living(info, std::span{lineup}.last(rowSize));
        case TargetRule::RandomThree: return drawThree(living(info, lineup), random);
        case TargetRule::All: return living(info, lineup);
        case TargetRule::FacingColumn:
            // Reaches both rows of one column, and unlike CommonTarget never moves to a
            // neighbouring column.
            return living(info, std::array{slotAt(side, column), slotAt(side, rowSize + column)});
        case TargetRule::CommonTarget: {
            const auto target = firstInTheWay(info, side, column);
            return target ? Slots{*target} : Slots{};
        }
        case TargetRule::FewestTroops: return highest(info, living(info, lineup), negatedTroops);
        case TargetRule::MostWounded: return highest(info, living(info, lineup), shareLost);
        case TargetRule::HighestAttack: return highest(info, living(info, lineup), attackOf);
    }
    return {};
}

}  // namespace palace::battle
