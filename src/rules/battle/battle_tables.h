#pragma once

#include <string>
#include <vector>

#include "rules/ids.h"
#include "rules/tables/table.h"

namespace palace {

class JsonReader;
struct Tables;

namespace battle {

/// An enemy of the campaign, the instance battle or the conquest.
struct NpcRow {
    std::string name{};
    int imgId = 0;
    int starLevel = 1;
    Attributes att{};
    Attributes attadd{};  ///< growth per level
    int skill = 0;
    double antiMagic = 0;
    std::vector<int> talentId{};
};

struct ReinforcementRow {
    std::vector<int> round;  ///< those in which the slot's minister enters
};

struct BattleTables {
    Table<NpcRow> ministerNPC;
    Table<ReinforcementRow> reinforcements;  ///< by reinforcement slot
};

BattleTables readBattleTables(const JsonReader& file, const Tables& tables);

}  // namespace battle
}  // namespace palace
