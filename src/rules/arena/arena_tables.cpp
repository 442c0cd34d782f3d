/*
 * Reads the wordings of arena reports, for wins and losses, from JSON into tables.
 */
#include "rules/arena/arena_tables.h"

#include "rules/tables/table_reader.h"

namespace palace {

ArenaTables readArenaTables(const JsonReader& file) {
    const auto wordings = [&](std::string_view result) { return readTable(file["warResult"][result], 2, readLines); };
    const JsonReader mail = file["mailResult"];
    // The size comes from the `win` list for both results, so `fath` is read with as many entries
    // as `win` has.
    const auto flavours = [&](std::string_view result) {
        return readTable(mail[result], static_cast<int>(mail["win"].size()), readLines);
    };
    return {
        .warResult = {.win = wordings("win"), .fath = wordings("fath")},
        .mailResult = {.win = flavours("win"), .fath = flavours("fath")},
    };
}

}  // namespace palace
