/*
 * Finds the talents a minister has at his stars, for fighting and for display. Fighting reads only
 * the row's own talents, while `describedTalents` falls back on the usual ones for display.
 */
#include "rules/hanlin/talents.h"

#include <array>

namespace palace {
namespace {

constexpr int leastTalentStar = 3;

constexpr std::array usualTalents{TalentSlot{.slot = 1, .starNeeded = 3, .talentId = 1},
                                  TalentSlot{.slot = 1, .starNeeded = 4, .talentId = 3},
                                  TalentSlot{.slot = 2, .starNeeded = 5, .talentId = 10}};

}  // namespace

std::map<int, int> getMinisterTalent(const Tables& tables, int ministerId, int totalStar) {
    const MinisterRow* const row = tables.minister.find(ministerId);
    if (!row || totalStar < leastTalentStar) return {};

    std::map<int, int> talents;
    for (const TalentSlot& talent : row->talents) {
        // A later entry for the same slot replaces an earlier one. Were a row to list the three
        // usual talents, 4 stars would give slot 1 talent 3, and 5 stars would add talent 10 in
        // slot 2.
        if (talent.starNeeded <= totalStar) talents[talent.slot] = talent.talentId;
    }
    return talents;
}

std::span<const TalentSlot> describedTalents(const MinisterRow& row) {
    // Either way at least three entries come back, which `shownTalent` relies on when it takes the
    // first two.
    if (row.talents.size() < usualTalents.size()) return usualTalents;
    return row.talents;
}

const TalentRow* shownTalent(const Tables& tables, int ministerId, int breakStarLevel) {
    const MinisterRow* const row = tables.minister.find(ministerId);
    if (!row) return nullptr;

    const auto talents = describedTalents(*row);
    const TalentSlot& first = talents[0];
    const TalentSlot& greater = talents[1];
    // The first talent is measured against the stars he was born with; only the greater one counts
    // the stars added since.
    if (first.starNeeded > row->starLevel) return nullptr;
    return getTalentInfo(tables, (greater.starNeeded <= row->starLevel + breakStarLevel ? greater : first).talentId);
}

const TalentRow* getTalentInfo(const Tables& tables, int talentId) {
    return tables.mTalents.find(talentId);
}

const MinisterSkillRow* getSkillInfo(const Tables& tables, int skillId) {
    return tables.ministerSkillNew.find(skillId);
}

}  // namespace palace
