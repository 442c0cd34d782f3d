#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/duration.h"
#include "rules/ids.h"
#include "rules/tables/table.h"

namespace palace {

/// Kinds of equipment, from 1: kind n is worn in slot n and raises attribute n.
inline constexpr int goodsKinds = 3;

struct GoodsRow {
    int id = 0;
    std::string name;
    int star = 1;
    int typeId = 1;  ///< the kind
    double att = 0;
    double attAdd = 0;
    Lines detail;
    std::optional<int> exclusiveId;  ///< the only minister who may wear it
};

/// Decides which button an item gets in the bag. Seeds and materials get none.
enum class ItemKind { Material, Currency, Scroll, Box, Seed, Fragment, Combinable };

struct TreasureRow {
    int id = 0;
    std::string title;
    std::string detail3;  ///< the description
    int effect = 0;       ///< amount per use, or how many one combination consumes
    ItemKind typeId = ItemKind::Material;
    std::vector<int> value;  ///< what it may yield: equipment of a box, ministers of a fragment, gem kinds
    Seconds growTime = 0;    ///< of a seed
};

struct StrategyRow {
    int id = 0;
    std::string name;
    int starLevel = 1;
    Attributes att;
    Attributes attAdd;
};

enum class AddType { Flat = 1, Percent };

/// Rows 1 to 7 add to the attributes, 8 to the skill chance, 9 to 12 resist the four statuses, 13 adds damage.
struct GemEffectRow {
    std::string name;
    std::string detail;
    AddType addType = AddType::Flat;
};

/// Rows 1 to 4 add to attributes 4 to 7, 5 to 8 resist the four statuses, 9 to 12 help to inflict them.
struct EnchantEffectRow {
    std::string name;
    Table<double> addValue;  ///< by tens of enchant levels
};

}  // namespace palace
