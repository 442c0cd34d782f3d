/*
 * Keeps the timed statuses and buffs on a fighter and works out what they make of attack and
 * defence. Entries are added, run down by one at each tick and dropped at 0. Entries of one kind
 * may stand side by side, but only the strongest counts, so they do not add up. Talent marks are
 * kept apart, and only `isStunned` looks at them here.
 */
#include "rules/battle/statuses.h"

#include <algorithm>

namespace palace::battle {
namespace {

/// An attribute with the status that lowers it and the buff that raises it.
struct Modifiable {
    Attribute attribute;
    StatusKind down;
    SkillType up;
};

constexpr Modifiable attack{Attribute::Attack, StatusKind::AttackDown, SkillType::AttackBuff};
constexpr Modifiable defence{Attribute::Defence, StatusKind::DefenceDown, SkillType::DefenceBuff};

template <class Entry, class Kind>
double largestValue(const std::vector<Entry>& entries, Kind kind) {
    double largest = 0;
    for (const Entry& entry : entries) {
        if (entry.kind == kind) largest = std::max(largest, entry.value);
    }
    return largest;
}

template <class Entry, class Predicate>
void replaceOrAppend(std::vector<Entry>& entries, const Entry& entry, Predicate givesWay) {
    // Only the first match gives way; later ones stay in the list.
    if (const auto old = std::ranges::find_if(entries, givesWay); old != entries.end()) {
        *old = entry;
    } else {
        entries.push_back(entry);
    }
}

template <class Entry>
void prolongOrAppend(std::vector<Entry>& entries, const Entry& entry) {
    // A value of 20 for 1 turn gives way to 20 for 3. The reverse, or a different value, is
    // appended and runs down by itself.
    replaceOrAppend(entries, entry, [&](const Entry& old) {
        return old.kind == entry.kind && old.value == entry.value && old.turns < entry.turns;
    });
}

template <class Entry>
void tick(std::vector<Entry>& entries) {
    for (Entry& entry : entries) --entry.turns;
    std::erase_if(entries, [](const Entry& entry) { return entry.turns <= 0; });
}

double modified(const Fighter& fighter, Modifiable what) {
    const double lowered = fighter.attribute[what.attribute] * (1 - largestValue(fighter.t_addState, what.down) / 100);
    double bonus = 0;
    for (const Buff& buff : fighter.t_buf) {
        if (buff.kind != what.up) continue;
        // A percentage works on the lowered value. Attack 1000 under a 20 per cent status is 800;
        // buffs of 50 per cent and flat 300 then offer 400 and 300, so the result is 1200.
        bonus = std::max(bonus, buff.mode == AmountMode::Flat ? buff.value : lowered * buff.value / 100);
    }
    return lowered + bonus;
}

/// The mark weighs every buff as a percentage, a flat one too.
Arrow arrow(const Fighter& fighter, Modifiable what) {
    const double down = fighter.attribute[what.attribute] * largestValue(fighter.t_addState, what.down);
    const double up = fighter.attribute[what.attribute] * largestValue(fighter.t_buf, what.up);
    if (down == up) return Arrow::None;
    return down < up ? Arrow::Up : Arrow::Down;
}

}  // namespace

bool hasStatus(const Fighter& fighter, StatusKind kind) {
    return std::ranges::find(fighter.t_addState, kind, &Status::kind) != fighter.t_addState.end();
}

bool isStunned(const Fighter& fighter) {
    return hasStatus(fighter, StatusKind::Stun) || fighter.talentBuf.stunRounds > 0;
}

void addStatus(Fighter& fighter, Status status) {
    prolongOrAppend(fighter.t_addState, status);
}

void addBuff(Fighter& fighter, Buff buff) {
    prolongOrAppend(fighter.t_buf, buff);
}

void replaceBuff(Fighter& fighter, Buff buff) {
    replaceOrAppend(fighter.t_buf, buff, [&](const Buff& old) { return old.kind == buff.kind; });
}

void tickStatuses(Fighter& fighter) {
    tick(fighter.t_buf);
    tick(fighter.t_addState);
}

double modifiedAttack(const Fighter& fighter) {
    return modified(fighter, attack);
}

double modifiedDefence(const Fighter& fighter) {
    return modified(fighter, defence);
}

StatusMarks statusMarks(const Fighter& fighter) {
    if (fighter.t_addState.empty() && fighter.t_buf.empty()) return {};
    // `jiyun` covers the status only. A talent's stun is shown by `TalentStunMark` events.
    return {
        .gong = arrow(fighter, attack),
        .fang = arrow(fighter, defence),
        .chenmo = hasStatus(fighter, StatusKind::Silence),
        .jiyun = hasStatus(fighter, StatusKind::Stun),
    };
}

MarksRefreshed refreshStatusMarks(const FightInfo& info) {
    MarksRefreshed refreshed;
    // Leaves out the two reinforcement slots. A fallen fighter who is still in his slot is
    // included.
    for (Slot slot = 1; slot <= lineupSlotCount; ++slot) {
        if (info.fighters[slot]) refreshed.marks[slot] = statusMarks(info[slot]);
    }
    return refreshed;
}

}  // namespace palace::battle
