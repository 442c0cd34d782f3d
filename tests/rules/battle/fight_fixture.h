#pragma once

#include <deque>
#include <ostream>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/battle/battle.h"
#include "rules/battle/talents.h"
#include "rules/small_tables.h"

namespace palace::battle {

/// Gives the scripted draws, and after them the middle of each range: a blow hits, and nothing rare happens.
class Rolls : public Random {
public:
    void seed(std::uint64_t value) override { seeds.push_back(value); }
    int between(int low, int high) override {
        ++drawn;
        if (script.empty()) return (low + high) / 2;
        const int value = low + script.front() - 1;
        script.pop_front();
        EXPECT_LE(value, high);
        return value;
    }
    double fraction() override { return 0; }

    std::deque<int> script;  ///< each counts from 1
    std::vector<std::uint64_t> seeds;
    int drawn = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Impact& impact) {
    return out << impact.amount << " at " << impact.slot << (impact.isCritical ? ", critical" : "");
}

template <class Kind>
std::vector<Kind> eventsOf(const std::vector<Event>& events) {
    std::vector<Kind> found;
    for (const Event& event : events) {
        if (const auto* happening = std::get_if<Kind>(&event.what)) found.push_back(*happening);
    }
    return found;
}

/// Who acts in an event; 0 when it is no minister's action.
inline Slot actorOf(const Event& event) {
    return std::visit(
        [](const auto& what) {
            if constexpr (requires { what.attacker; })
                return what.attacker;
            else if constexpr (requires { what.caster; })
                return what.caster;
            else
                return 0;
        },
        event.what);
}

/// An empty board. Every fighter put on it has 200 attack, 100 defence and 1000 troops, so a common attack takes 100
/// and the skill, which never fires by itself, 150 from everybody.
struct Board {
    Board() {
        skill.id = 1;
        skill.targetSelect = TargetRule::All;
        skill.effectsAdd = {.amount = 150, .rounds = 2};
    }

    void place(const Slots& slots) {
        for (const Slot slot : slots) fight.info.fighters[slot] = recruit();
    }
    [[nodiscard]] Fighter recruit() const {
        const Attributes attributes{{200, 100, 1000}};
        return {.attribute = attributes, .baseAttr = attributes, .skillInfo = &skill};
    }
    Fighter& at(Slot slot) { return fight.info[slot]; }
    double& troops(Slot slot) { return at(slot).attribute[Attribute::Troops]; }

    void give(Slot slot, Talent kind, double amount = 0, double second = 0) {
        TalentRow& row = talents.emplace_back();
        row.sType = static_cast<int>(kind);
        row.effectV = {amount, second};
        at(slot).talents.push_back(&row);
    }

    Tables tables = smallTables();
    MinisterSkillRow skill;
    std::deque<TalentRow> talents;
    Rolls rolls;
    Fight fight{.tables = tables, .random = rolls};
};

class FightTest : public testing::Test, protected Board {};

}  // namespace palace::battle
