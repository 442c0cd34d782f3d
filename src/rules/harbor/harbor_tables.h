#pragma once

#include <string>
#include <vector>

#include "base/duration.h"
#include "base/json_reader.h"
#include "rules/awards/award_card.h"
#include "rules/tables/tables.h"

namespace palace {

struct SeaRow {
    std::string name;
    int needLv = 1;
    int diplomacy = 0;  ///< the price of a voyage
    Seconds coolingTime = 0;

    // Only the realm reads the rest.
    int voyages = 0;               ///< allowed a day
    int silver = 0;                ///< the least that a chest holds
    std::vector<int> cargo;        ///< items, of which every chest holds one
    std::vector<AwardCard> board;  ///< the guaranteed award, then the collection
};

struct DockRow {
    int kingLevel = 1;
    Amount gold = 0;
};

struct HarborTables {
    Table<SeaRow> sea;
    Table<DockRow> expandharbor;
};

HarborTables readHarborTables(const JsonReader& file, const Tables& tables);

inline const Table<SeaRow>& seas(const Tables& tables) {
    return tables.get<HarborTables>().sea;
}
inline const Table<DockRow>& docks(const Tables& tables) {
    return tables.get<HarborTables>().expandharbor;
}

}  // namespace palace
