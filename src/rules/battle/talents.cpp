/*
 * Applies what talents do in a fight: attribute bonuses, extra damage, heals, stuns and curses,
 * with the events that show them. Lookups go through `findTalent`, which yields nothing while
 * `talentsOn` is off. Heals and marks change the fighter at once, but the show of a kill or a
 * dodge is stored in `dieInfo` until `showDieInfo` sends it. Marks that last some rounds are
 * counted down by `removeTalentBuf`.
 */
#include "rules/battle/talents.h"

#include <algorithm>

#include "rules/rounding.h"

namespace palace::battle {
namespace {

constexpr Millis healTime = 1600ms;
constexpr Millis extraActionTime = 300ms;
constexpr Millis curseTime = 200ms;
constexpr Delay killHealNumberAt{200ms};

// Counts the change that ends the current round, so the curse covers the rest of this round and
// all of the next.
constexpr int curseRounds = 2;
/// A talent's stun ends at a round change, so one on a fighter who has had his turn must outlast the next.
constexpr int stunAfterTurn = 2;
constexpr int stunBeforeTurn = 1;

Talent kindOf(const TalentRow& talent) {
    return static_cast<Talent>(talent.sType);
}

Amount percentOf(double whole, double percent) {
    return floorToAmount(whole * percent / 100);
}

Amount percentOf(Amount whole, double percent) {
    return percentOf(static_cast<double>(whole), percent);
}

bool isDormant(const TalentRow& talent, const Fighter& holder) {
    const Talent kind = kindOf(talent);
    // The two desperate talents sleep until troops fall under half; exactly half is still too
    // many.
    return (kind == Talent::DesperateAttack || kind == Talent::DesperateDefence) && !holder.isBelowHalf();
}

Amount attributeBonus(const Fight& fight, Slot slot, Attribute attribute, TalentKinds kinds) {
    const TalentRow* talent = findTalent(fight, slot, kinds);
    const Fighter& holder = fight.info[slot];
    if (!talent || isDormant(*talent, holder)) return 0;

    const bool grows = kindOf(*talent) == Talent::GrowingAttack || kindOf(*talent) == Talent::GrowingDefence;
    // Uses the full-strength value. With 1000 and 5 per cent, a growing talent gives 50 in round 1
    // and 150 in round 3.
    return floorToAmount(holder.baseAttr[attribute] * talent->effectV.amount / 100 * (grows ? fight.roundNum : 1));
}

/// Returns the number to show, which takes no notice of the cap.
Amount healWithBonus(Fight& fight, Slot slot, Amount heal) {
    // A heal of 200 with a Recovery of 25 per cent returns 250, though a fighter who lacks 100
    // troops gains only 100.
    const Amount total = heal + recoveryBonus(fight, slot, heal);
    fight.info[slot].heal(total);
    return total;
}

Amount healShare(Fight& fight, Slot slot, const TalentRow& talent) {
    return healWithBonus(fight, slot, percentOf(fight.info[slot].fullTroops(), talent.effectV.amount));
}

void stun(Fight& fight, Slot slot, int rounds, Delay markAt = {}) {
    fight.info[slot].talentBuf.stunRounds = rounds;
    fight.emit(TalentStunMark{slot, true}, markAt);
}

void curseAttacker(Fight& fight, Slot fallen) {
    const TalentRow* curse = findTalent(fight, fallen, {Talent::Curse});
    if (!curse) return;
    // Noted before the immunity check, since `showCurse` names the curse even when it has no
    // effect.
    fight.dieInfo.cursers.push_back(fallen);
    if (findTalent(fight, fight.attackIndex, {Talent::Immunity})) return;

    Fighter& attacker = fight.attacker();
    const Amount taken = percentOf(attacker.baseAttr[Attribute::Attack], curse->effectV.amount);
    // Overwrites an earlier curse and starts its rounds again, so several fallen do not add up.
    attacker.talentBuf.attackDown = static_cast<double>(taken);
    attacker.talentBuf.attackDownRounds = curseRounds;
}

void showCurse(Fight& fight, const Slots& cursers) {
    for (const Slot fallen : cursers) showTalent(fight, fallen, {Talent::Curse});
    if (const TalentRow* immunity = findTalent(fight, fight.attackIndex, {Talent::Immunity})) {
        fight.emit(TalentName{fight.attackIndex, immunity});
    } else {
        fight.emit(AttackCursed{fight.attackIndex});
    }
}

}  // namespace

const TalentRow* findTalent(const Fight& fight, Slot holder, TalentKinds kinds) {
    if (!fight.talentsOn) return nullptr;
    for (const TalentRow* talent : fight.info[holder].talents) {
        // The order of the fighter's own talents decides, not the order of `kinds`, and later
        // matches are ignored.
        if (std::ranges::find(kinds, kindOf(*talent)) != kinds.end()) return talent;
    }
    return nullptr;
}

Amount talentAmount(const Fight& fight, Slot holder, Talent kind) {
    const TalentRow* talent = findTalent(fight, holder, {kind});
    return talent ? floorToAmount(talent->effectV.amount) : 0;
}

Amount talentAttack(const Fight& fight, Slot holder) {
    return attributeBonus(fight, holder, Attribute::Attack,
                          {Talent::Might, Talent::GrowingAttack, Talent::DesperateAttack});
}

Amount talentDefence(const Fight& fight, Slot holder) {
    return attributeBonus(fight, holder, Attribute::Defence, {Talent::GrowingDefence, Talent::DesperateDefence});
}

Amount recoveryBonus(const Fight& fight, Slot healed, Amount heal) {
    const TalentRow* talent = findTalent(fight, healed, {Talent::Recovery});
    return talent ? percentOf(heal, talent->effectV.amount) : 0;
}

Amount talentDamage(const Fight& fight, TalentKinds kinds, Slot target, Amount damage) {
    const TalentRow* talent = findTalent(fight, fight.attackIndex, kinds);
    if (!talent) return 0;
    switch (kindOf(*talent)) {
        // `amount` is the price that `sacrificeCost` takes and `second` the gain: with 10 and 30,
        // troops of 5000 pay 500 and damage of 1000 grows by 300.
        case Talent::Sacrifice: return percentOf(damage, talent->effectV.second);
        case Talent::Finisher: return fight.info[target].isBelowHalf() ? percentOf(damage, talent->effectV.amount) : 0;
        default: return floorToAmount(talent->effectV.amount);
    }
}

Amount sacrificeCost(const Fight& fight) {
    // Searching for both kinds lets a Finisher in an earlier slot rule the sacrifice out.
    const TalentRow* talent = findTalent(fight, fight.attackIndex, {Talent::Sacrifice, Talent::Finisher});
    // An attacker whom reflections have felled has nothing left to pay with.
    if (!talent || kindOf(*talent) != Talent::Sacrifice || !fight.attacker().isAlive()) return 0;
    // A share of the present troops, so a percentage under 100 cannot fell him.
    return percentOf(fight.attacker().troops(), talent->effectV.amount);
}

Amount rollReflection(Fight& fight, Slot target, Amount damage) {
    const TalentRow* talent = findTalent(fight, target, {Talent::Reflection});
    // `second` is the chance and `amount` the share sent back. Without the talent no draw is made,
    // which leaves the random sequence alone.
    return talent && fight.rollPercent(talent->effectV.second) ? percentOf(damage, talent->effectV.amount) : 0;
}

void showTalent(Fight& fight, Slot holder, TalentKinds kinds, Delay at) {
    const TalentRow* talent = findTalent(fight, holder, kinds);
    if (!talent || isDormant(*talent, fight.info[holder])) return;
    const bool isDefence = kindOf(*talent) == Talent::GrowingDefence || kindOf(*talent) == Talent::DesperateDefence;
    fight.emit(TalentName{.holder = holder, .talent = talent, .isShifted = isDefence}, at);
}

void showAttackTalent(Fight& fight, TalentKinds kinds, std::span<const Impact> hits, Delay at) {
    const TalentRow* talent = findTalent(fight, fight.attackIndex, kinds);
    const auto isBelowHalf = [&](const Impact& hit) { return fight.info[hit.slot].isBelowHalf(); };
    // Finisher is named only when at least one target is below half, as it adds nothing otherwise.
    if (talent && (kindOf(*talent) != Talent::Finisher || std::ranges::any_of(hits, isBelowHalf))) {
        showTalent(fight, fight.attackIndex, kinds, at);
    }
}

std::optional<Delay> healWeakestAlly(Fight& fight) {
    const TalentRow* talent = findTalent(fight, fight.attackIndex, {Talent::Medic});
    if (!talent) return std::nullopt;

    Slot weakest = fight.attackIndex;
    for (const Slot ally : lineupSlots(sideOf(fight.attackIndex))) {
        // Compares troops as numbers, not as shares of full strength, and a tie keeps the earlier
        // choice. `isAlive` comes first because indexing an empty slot throws.
        if (fight.info.isAlive(ally) && fight.info[ally].troops() < fight.info[weakest].troops()) weakest = ally;
    }
    const Amount amount = healShare(fight, weakest, *talent);
    if (amount <= 0) return std::nullopt;

    fight.emit(TalentName{fight.attackIndex, talent});
    fight.emit(TalentHeal{.slot = weakest, .amount = amount, .glows = true}, talentNameTime);
    return Delay{talentNameTime.scaled + healTime};
}

void healOnDodge(Fight& fight, Slot dodger) {
    if (const TalentRow* talent = findTalent(fight, dodger, {Talent::DodgeHeal})) {
        // The heal takes effect now; only its number waits for `showDieInfo`.
        fight.dieInfo.dodgeHeal = Impact{dodger, healShare(fight, dodger, *talent)};
    }
}

void stunByCritical(Fight& fight, Slot target) {
    const TalentRow* talent = findTalent(fight, fight.attackIndex, {Talent::StunningCritical});
    if (!talent) return;
    fight.emit(TalentName{fight.attackIndex, talent});

    if (const TalentRow* immunity = findTalent(fight, target, {Talent::StunImmunity, Talent::Immunity})) {
        return fight.emit(TalentName{target, immunity}, afterTheHit);
    }
    // For an attacker at position 3, a target at position 2 counts as done for this round and is
    // stunned for 2 round changes. One at position 5 still has a turn to lose, so 1 is enough.
    const bool hasActed = positionOf(target) < positionOf(fight.attackIndex);
    stun(fight, target, hasActed ? stunAfterTurn : stunBeforeTurn, afterTheHit);
}

void rollGrapple(Fight& fight, Slot target) {
    const TalentRow* talent = findTalent(fight, fight.attackIndex, {Talent::Grapple});
    if (!talent || !fight.rollPercent(talent->effectV.second)) return;
    fight.emit(TalentName{fight.attackIndex, talent});
    // His own turn is under way, so a stun of 1 would end before it cost him a turn.
    stun(fight, fight.attackIndex, stunAfterTurn);
    stun(fight, target, stunBeforeTurn);
}

void applyKillTalents(Fight& fight, Slot fallen) {
    DieInfo& dieInfo = fight.dieInfo;
    if (const TalentRow* talent = findTalent(fight, fight.attackIndex, {Talent::KillHeal})) {
        // Two kills that heal 100 each in one action are shown as a single 200.
        dieInfo.killHeal = dieInfo.killHeal.value_or(0) + healShare(fight, fight.attackIndex, *talent);
    }
    curseAttacker(fight, fallen);
    // A flag and not a count: several kills leave the same mark as one.
    if (findTalent(fight, fight.attackIndex, {Talent::ExtraAction})) dieInfo.extraAction = true;
}

void plunder(Fight& fight, std::span<const Impact> hits) {
    const TalentRow* talent = findTalent(fight, fight.attackIndex, {Talent::Plunder});
    if (!talent) return;

    Amount share = 0;
    // Rounds down for each hit: 10 per cent of 155 twice gives 30, not 31. Recovery is then worked
    // out on the sum.
    for (const Impact& hit : hits) share += percentOf(hit.amount, talent->effectV.amount);
    if (const Amount amount = healWithBonus(fight, fight.attackIndex, share); amount > 0) {
        fight.emit(TalentHeal{.slot = fight.attackIndex, .amount = amount, .glows = true}, afterTheHit);
    }
}

std::optional<Delay> showDieInfo(Fight& fight) {
    // Takes the record and clears it, so nothing is shown twice. Whoever needs `extraAction` must
    // read it before this call.
    const DieInfo dieInfo = std::exchange(fight.dieInfo, {});
    const Slot attacker = fight.attackIndex;
    // The parts run side by side, so the longest wait counts and not the sum: a kill heal with an
    // extra action waits 1600 ms, not 1900.
    Millis wait = 0ms;
    if (dieInfo.killHeal) {
        showTalent(fight, attacker, {Talent::KillHeal});
        fight.emit(TalentHeal{.slot = attacker, .amount = *dieInfo.killHeal, .glows = true}, killHealNumberAt);
        wait = std::max(wait, healTime);
    }
    if (!dieInfo.cursers.empty()) {
        showCurse(fight, dieInfo.cursers);
        wait = std::max(wait, curseTime);
    }
    if (dieInfo.extraAction) {
        showTalent(fight, attacker, {Talent::ExtraAction});
        wait = std::max(wait, extraActionTime);
    }
    if (const auto& heal = dieInfo.dodgeHeal) {
        fight.emit(TalentHeal{.slot = heal->slot, .amount = heal->amount});
        showTalent(fight, heal->slot, {Talent::DodgeHeal});
        wait = std::max(wait, healTime);
    }
    return wait > 0ms ? std::optional{Delay{.fixed = wait}} : std::nullopt;
}

void removeTalentBuf(Fight& fight) {
    for (Slot slot = 1; slot <= lineupSlotCount; ++slot) {
        if (!fight.info.fighters[slot]) continue;
        TalentMarks& marks = fight.info[slot].talentBuf;
        // The test above 0 keeps an unmarked fighter from going negative. A curse set to 2 drops
        // to 1 at the first call and is lifted at the second.
        if (marks.attackDownRounds > 0 && --marks.attackDownRounds == 0) marks.attackDown = 0;
        if (marks.stunRounds > 0 && --marks.stunRounds == 0) fight.emit(TalentStunMark{slot, false});
    }
}

}  // namespace palace::battle
