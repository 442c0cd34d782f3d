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
    /// The flavour of a strategy duel's defence report, which names the wording by its number.
    struct MailResult {
        Table<Lines> win;
        Table<Lines> fath;
    } mailResult;
};

ArenaTables readArenaTables(const JsonReader& file);

}  // namespace palace
