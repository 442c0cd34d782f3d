#pragma once

#include <variant>
#include <vector>

#include "base/duration.h"
#include "rules/battle/fight_info.h"

// What the engine tells whoever shows the fight. The figures are settled: an event only says what to show, and when.

namespace palace::battle {

/// A time that does not yet know the battle speed, which may change in mid-fight.
struct Delay {
    Millis scaled{};  ///< divided by the speed
    Millis fixed{};   ///< the same at every speed

    [[nodiscard]] constexpr Millis atSpeed(double speed) const { return scaled / speed + fixed; }
    bool operator==(const Delay&) const = default;
};

/// Troops that one fighter lost or gained.
struct Impact {
    Slot slot = 0;
    Amount amount = 0;
    bool isCritical = false;

    bool operator==(const Impact&) const = default;
};

enum class Arrow { None, Up, Down };

/// The marks that statuses and buffs put on a head.
struct StatusMarks {
    Arrow gong = Arrow::None;  ///< attack
    Arrow fang = Arrow::None;  ///< defence
    bool chenmo = false;       ///< silenced
    bool jiyun = false;        ///< stunned

    bool operator==(const StatusMarks&) const = default;
};

// Actions: a step holds at most one. Its animation shows its own numbers and updates its targets' bars.

struct CommonAttack {
    Slot attacker = 0;
    Impact hit{};
};

struct Dodge {
    Slot attacker = 0;
    Slot target = 0;
};

/// A full-screen effect plays over the ranks that face `sideOf(caster)`, whoever opened the round.
struct SkillAttack {
    Slot caster = 0;
    const MinisterSkillRow* skill = nullptr;
    std::vector<Impact> hits{};
};

struct SkillHeal {
    Slot caster = 0;
    const MinisterSkillRow* skill = nullptr;
    std::vector<Impact> heals{};
};

struct SkillBuff {
    Slot caster = 0;
    const MinisterSkillRow* skill = nullptr;
    Slots targets{};
};

/// The consort's intro, and `consortIntroTime` after its start the skill's own part.
struct ConsortSkill {
    Side side = Side::Own;  ///< hers: a full-screen effect plays over the other
    Consort consort{};
    const BeautySkillRow* skill = nullptr;
    std::vector<Impact> targets{};  ///< a buff's amounts are 0
};

inline constexpr Millis consortIntroTime = 2000ms;

// What goes with an action, or comes between two.

/// Heard even when her skill then finds no target.
struct ConsortVoice {
    int music = 0;
};

struct TalentName {
    Slot holder = 0;
    const TalentRow* talent = nullptr;
    bool isShifted = false;  ///< a defender's name stands aside, toward the holder's own edge of the board
};

/// The caption over one who felled a fighter with a curse.
struct AttackCursed {
    Slot slot = 0;
};

/// A green number and the bar.
struct TalentHeal {
    Slot slot = 0;
    Amount amount = 0;
    bool glows = false;
};

/// A red number and the bar of an attacker who paid for a blow, or had part of it thrown back.
struct Recoil {
    Slot slot = 0;
    Amount amount = 0;
};

struct TalentStunMark {
    Slot slot = 0;
    bool isShown = false;
};

/// The marks of every lineup head, as they stand at the event's time.
struct MarksRefreshed {
    BySlot<StatusMarks> marks{};
};

/// Troops changed with nothing else to show.
struct BarChanged {
    Slot slot = 0;
};

/// A fallen fighter's turn has come: the head is sent off the board.
struct FallenLeaves {
    Slot slot = 0;
};

/// The banner, at whose end the newcomer's head appears.
struct ReinforcementEnters {
    Slot slot = 0;
};

struct ReinforcementLeaves {
    Slot slot = 0;
};

/// The banner of every round but the first, which belongs to the intro.
struct RoundBegins {
    int round = 0;
};

enum class Result { Lost, Won };

/// The closing veil.
struct FightEnds {
    Result result = Result::Lost;
};

using Happening = std::variant<CommonAttack, Dodge, SkillAttack, SkillHeal, SkillBuff, ConsortSkill, ConsortVoice,
                               TalentName, AttackCursed, TalentHeal, Recoil, TalentStunMark, MarksRefreshed, BarChanged,
                               FallenLeaves, ReinforcementEnters, ReinforcementLeaves, RoundBegins, FightEnds>;

struct Event {
    Delay at;  ///< from the start of its step
    Happening what;
};

/// Both are 0 for an empty slot.
struct Troops {
    double left = 0;
    double full = 0;
};

struct Step {
    std::vector<Event> events;  ///< those of one moment are in the order in which they happened
    Delay length;               ///< until the next step is due
    BySlot<Troops> after;
};

}  // namespace palace::battle
