#pragma once

#include "base/json_reader.h"
#include "rules/tables/table.h"

namespace palace {

struct ArenaTables {
    /// What a battle report says: two wordings each, for a challenge made and for one received.
    struct WarResult {
        Table<Lines> win;
        Table<Lines> fath;  ///< for a loss; the rank follows the last line
    } warResult;
};

ArenaTables readArenaTables(const JsonReader& file);

}  // namespace palace
