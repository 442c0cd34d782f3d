#pragma once

#include <vector>

#include "base/json_reader.h"
#include "rules/awards/award_card.h"
#include "rules/tables/tables.h"

namespace palace {

/// One line of a VIP level's privileges.
struct PrivilegeRow {
    int text = 1;      ///< the row of `VipPrivilege::text`
    Amount value = 0;  ///< shown after the text when above 0
    bool isHot = false;
};

struct VipPrivilege {
    Lines text;
    Table<std::vector<PrivilegeRow>> level;  ///< by VIP level from 1
};

/// What the VIP pages offer and grant, level by level.
struct VipTables {
    VipPrivilege privileges;
    Table<std::vector<AwardCard>> VIPGift;  ///< by VIP level from 1: silver, gold, items, equipment or a beauty
};

VipTables readVipTables(const JsonReader& file, const Tables& tables);

}  // namespace palace
