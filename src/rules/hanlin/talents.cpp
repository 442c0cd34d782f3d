#include "rules/hanlin/talents.h"

namespace palace {
namespace {

constexpr int leastTalentStar = 3;

// What a page describes for a minister whose row names no talents.
constexpr TalentSlot usualTalent{.slot = 1, .starNeeded = 3, .talentId = 1};
constexpr TalentSlot usualGreaterTalent{.slot = 1, .starNeeded = 4, .talentId = 3};

}  // namespace

std::map<int, int> getMinisterTalent(const Tables& tables, int ministerId, int totalStar) {
    const MinisterRow* const row = tables.minister.find(ministerId);
    if (!row || totalStar < leastTalentStar) return {};

    std::map<int, int> talents;
    for (const TalentSlot& talent : row->talents) {
        if (talent.starNeeded <= totalStar) talents[talent.slot] = talent.talentId;
    }
    return talents;
}

const TalentRow* shownTalent(const Tables& tables, int ministerId, int breakStarLevel) {
    const MinisterRow* const row = tables.minister.find(ministerId);
    if (!row) return nullptr;

    const bool hasOwn = row->talents.size() >= 2;
    const TalentSlot& first = hasOwn ? row->talents[0] : usualTalent;
    const TalentSlot& greater = hasOwn ? row->talents[1] : usualGreaterTalent;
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
