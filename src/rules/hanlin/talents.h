#pragma once

#include <map>
#include <span>

#include "rules/tables/tables.h"

namespace palace {

/// The talents that a minister fights with at a total star: the talent's id by slot.
std::map<int, int> getMinisterTalent(const Tables& tables, int ministerId, int totalStar);

/// The three talents that the screens describe: the row's own, or the usual ones where it names none.
std::span<const TalentSlot> describedTalents(const MinisterRow& row);

/// The one talent that a minister's page describes. Null for one who was born with too few stars to have any.
const TalentRow* shownTalent(const Tables& tables, int ministerId, int breakStarLevel);

/// Null for an id that no row has.
const TalentRow* getTalentInfo(const Tables& tables, int talentId);
const MinisterSkillRow* getSkillInfo(const Tables& tables, int skillId);

}  // namespace palace
