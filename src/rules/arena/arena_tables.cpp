#include "rules/arena/arena_tables.h"

#include "rules/tables/table_reader.h"

namespace palace {

ArenaTables readArenaTables(const JsonReader& file) {
    const auto wordings = [&](std::string_view result) { return readTable(file["warResult"][result], 2, readLines); };
    return {.warResult = {.win = wordings("win"), .fath = wordings("fath")}};
}

}  // namespace palace
