#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "rules/ids.h"
#include "rules/tables/skill_rows.h"

namespace palace::battle {

/// Put on a fighter by a hostile skill. It lasts a number of the holder's own turns.
struct Status {
    StatusKind kind = StatusKind::None;
    double value = 0;  ///< per cent
    int turns = 0;

    bool operator==(const Status&) const = default;
};

/// Put on a fighter by a friendly skill. It lasts a number of the holder's own turns.
struct Buff {
    SkillType kind = SkillType::AttackBuff;
    AmountMode mode = AmountMode::Percent;
    double value = 0;
    int turns = 0;

    bool operator==(const Buff&) const = default;
};

/// What talents have put on a fighter. These last a number of round changes.
struct TalentMarks {
    int stunRounds = 0;
    double attackDown = 0;
    int attackDownRounds = 0;
};

/// Per cent points for silence, stun, attack down and defence down.
using ByStatus = std::array<double, 4>;

struct GemBonus {
    double skillChance = 0;  ///< per cent points
    ByStatus statusResist{};
    double damage = 0;  ///< added to every hit
};

struct EnchantBonus {
    ByStatus statusResist{};
    ByStatus statusInflict{};
};

/// A minister on the board. The rows it points to belong to the tables.
struct Fighter {
    int miniIndex = 0;  ///< a row of `minister`, or of `ministerNPC`
    int imgId = 0;
    int starLevel = 1;
    Attributes attribute{};  ///< only the troops change; they may fall below 0
    Attributes baseAttr{};   ///< at full strength
    const MinisterSkillRow* skillInfo = nullptr;
    std::vector<const TalentRow*> talents{};  ///< in slot order
    double antiMagic = 0;                     ///< per cent
    int guanzhiNum = 0;                       ///< opened offices, each worth 1 per cent of skill damage
    GemBonus gemEffectValue{};
    EnchantBonus enchantingValues{};

    std::vector<Status> t_addState{};
    std::vector<Buff> t_buf{};
    TalentMarks talentBuf{};

    [[nodiscard]] double troops() const { return attribute[Attribute::Troops]; }
    [[nodiscard]] double fullTroops() const { return baseAttr[Attribute::Troops]; }
    [[nodiscard]] bool isAlive() const { return troops() > 0; }
    [[nodiscard]] bool isBelowHalf() const { return troops() < fullTroops() / 2; }

    void lose(Amount amount) { attribute[Attribute::Troops] -= static_cast<double>(amount); }
    void heal(Amount amount) {
        attribute[Attribute::Troops] = std::min(troops() + static_cast<double>(amount), fullTroops());
    }
};

}  // namespace palace::battle
