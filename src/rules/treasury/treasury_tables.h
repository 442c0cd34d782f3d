#pragma once

#include <map>
#include <vector>

#include "rules/ids.h"
#include "rules/tables/minister_rows.h"
#include "rules/tables/table.h"

namespace palace {

class TableFiles;
struct Tables;

using ItemCounts = std::vector<ItemCount>;

struct GoodsUpgradeRow {
    Amount cost = 0;   ///< silver to strengthen from this level
    Amount yield = 0;  ///< silver from decomposing at this level
};

/// An enchantment takes two materials.
struct MaterialPair {
    int first = 0;
    int second = 0;
};

struct Recipe {
    ItemCounts materials;    ///< one or two, besides the recipe item itself
    std::vector<int> goods;  ///< the equipment that it may make
};

struct TreasuryTables {
    Table<Table<GoodsUpgradeRow>> goodsUpgrade;         ///< by level, then star; its size is the top level
    Table<Table<MaterialPair>> enchanting_costItemID;   ///< by star, then kind
    Table<Table<MaterialPair>> enchanting_costItemNum;  ///< by star, then band of ten enchant levels
    std::map<int, Recipe> goodsFusion;                  ///< by the recipe's item id
};

TreasuryTables readTreasuryTables(const TableFiles& files, const Tables& tables);

}  // namespace palace
