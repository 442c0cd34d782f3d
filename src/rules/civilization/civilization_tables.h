#pragma once

#include "base/json_reader.h"
#include "rules/tables/tables.h"

namespace palace {

/// Where a science node lies in its page, in content units from the page's top left.
struct NodePlace {
    int x = 0;
    int y = 0;
};

/// What the civilization screen alone reads of the sciences.
struct CivilizationTables {
    Table<NodePlace> sciencePosition;
    Table<Lines> scienceStype;  ///< by branch, the names of its slots; only those of the effects are shown
};

CivilizationTables readCivilizationTables(const JsonReader& file, const Tables& tables);

}  // namespace palace
