#pragma once

#include <string>

#include "rules/tables/table.h"

namespace palace {

/// Science keeps one trigger bonus for each minister skill, so there can be no more skills than this.
inline constexpr int ministerSkillSlots = 44;

enum class SkillType { AttackBuff = 1, DefenceBuff, Heal, Attack };
enum class AttackType { Physical = 1, Magical };
enum class AmountMode { Flat = 1, Percent };
enum class StatusKind { None, Silence, Stun, AttackDown, DefenceDown };
enum class CasterMove { Charge = 1, InPlace, ShadowStrikes };
enum class PlayType { AtTargets = 1, FullScreen };

enum class TargetRule {
    FrontRow = 1,
    BackRow,
    RandomThree,
    All,
    FacingColumn,
    CommonTarget,
    FewestTroops,
    MostWounded,
    HighestAttack,
};

struct SkillEffect {
    AmountMode mode = AmountMode::Percent;
    double amount = 0;  ///< for a minister's attack, the damage in per cent
    int rounds = 0;
    double chance = 0;  ///< of a minister's skill firing, in per cent
};

struct SkillStatus {
    StatusKind kind = StatusKind::None;
    double value = 0;
    int rounds = 0;
    double chance = 0;
};

/// What the skills of ministers and of consorts have in common.
struct SkillRow {
    int id = 0;
    std::string name;
    Lines effects;  ///< the description
    SkillType skillType = SkillType::Attack;
    TargetRule targetSelect = TargetRule::FrontRow;
    SkillEffect effectsAdd;
    SkillStatus addState;
    int skillImg = 0;  ///< number of the sprite effect
    PlayType playType = PlayType::AtTargets;
};

struct MinisterSkillRow : SkillRow {
    int lv = 1;  ///< stars shown beside it
    int imgId = 0;
    AttackType attackType = AttackType::Physical;
    CasterMove caster = CasterMove::InPlace;
};

struct BeautySkillRow : SkillRow {
    int skillZuhe = 0;
};

inline constexpr int talentKinds = 28;

struct TalentRow {
    int id = 0;
    std::string name;
    Lines effects;  ///< the first is the description
    int sType = 0;  ///< the kind, which decides what the talent does in battle
    struct Values {
        double amount = 0;  ///< per cent or flat, by kind
        double second = 0;  ///< a chance or a second percentage, by kind
    } effectV;
};

}  // namespace palace
