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

/// A gold package of the recharge screen. Its number, from 1, names its store product.
struct RechargeRow {
    Amount price = 0;  ///< in yuan
    Amount gold = 0;   ///< bought, which counts toward the VIP level
    Amount bonus = 0;  ///< given on top
};

/// The store has exactly this many products.
inline constexpr int rechargePackages = 5;

/// What the recharge screen sells and the VIP pages offer and grant, level by level.
struct VipTables {
    Table<RechargeRow> recharge;
    VipPrivilege privileges;
    /// By VIP level from 1: at most one silver row, and one row of an item, a piece of equipment or a beauty.
    Table<std::vector<AwardCard>> VIPGift;
};

VipTables readVipTables(const JsonReader& file, const Tables& tables);

}  // namespace palace
