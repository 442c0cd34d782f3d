#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "rules/battle/fight.h"

// What each kind of talent does. Every figure is rounded down, and while talents are off none answers.

namespace palace::battle {

/// `sType` of a talent's row. The numbers left out do nothing.
enum class Talent {
    Might = 1,        ///< more attack
    Evasion,          ///< harder to hit
    KeenEye,          ///< more criticals
    OpeningSkill,     ///< casts the skill in round 1
    Medic,            ///< heals the weakest ally before each turn
    GrowingAttack,    ///< with every round
    GrowingDefence,   ///< with every round
    DesperateAttack,  ///< below half of the troops
    DesperateDefence,
    Sacrifice = 11,  ///< pays troops for skill damage
    CriticalSkill,
    StunningCritical,  ///< of a skill
    DodgeHeal,
    Finisher,  ///< more damage to a target below half
    Reflection,
    Recovery,          ///< gains more from a heal
    ExtraAction = 19,  ///< after a kill
    KillHeal,
    Curse,  ///< lowers the attack of whoever fells the holder
    StunImmunity,
    Immunity,      ///< to a talent's stun and to the curse
    Plunder = 25,  ///< heals by a share of skill damage
    Grapple,       ///< a common attack may stun both fighters
    FlatDamage,
    FlatReduction,
};

using TalentKinds = std::initializer_list<Talent>;

/// Of the talents of the kinds asked for, only the holder's first answers. Null when there is none.
const TalentRow* findTalent(const Fight& fight, Slot holder, TalentKinds kinds);

/// The amount of a talent that is a plain figure: evasion, keen eye, flat damage or flat reduction.
Amount talentAmount(const Fight& fight, Slot holder, Talent kind);
Amount talentAttack(const Fight& fight, Slot holder);
Amount talentDefence(const Fight& fight, Slot holder);
Amount recoveryBonus(const Fight& fight, Slot healed, Amount heal);

/// What the attacker's first talent of `kinds` adds to one blow.
Amount talentDamage(const Fight& fight, TalentKinds kinds, Slot target, Amount damage);
/// What the attacker pays for a skill.
Amount sacrificeCost(const Fight& fight);
/// What the target throws back of a blow.
Amount rollReflection(Fight& fight, Slot target, Amount damage);

/// Pops up the name of the holder's first talent of `kinds`, unless that one waits for a loss of half the troops.
void showTalent(Fight& fight, Slot holder, TalentKinds kinds, Delay at = {});
/// The same for the attacker, whose finisher shows only when one of the targets is below half.
void showAttackTalent(Fight& fight, TalentKinds kinds, std::span<const Impact> hits, Delay at = {});

// The talents that change the fight by themselves. Each tells its own events, or leaves them in `dieInfo`.

/// How long the turn waits for it; nothing when nobody was healed.
std::optional<Delay> healWeakestAlly(Fight& fight);
void healOnDodge(Fight& fight, Slot dodger);
void stunByCritical(Fight& fight, Slot target);
void rollGrapple(Fight& fight, Slot target);
void applyKillTalents(Fight& fight, Slot fallen);
void plunder(Fight& fight, std::span<const Impact> hits);

/// Tells `dieInfo` and empties it. Returns how long the fight waits for it; nothing when it was empty.
std::optional<Delay> showDieInfo(Fight& fight);

/// At a round change: ages every talent mark.
void removeTalentBuf(Fight& fight);

inline constexpr Delay talentNameTime{600ms};
/// When the talents of a blow's target show.
inline constexpr Delay afterTheHit{300ms};

}  // namespace palace::battle
