/*
 * Reads the two worship lists into plain vectors and calls fail on an empty one, since drawWorship
 * takes an element of each by index and an empty list has none.
 */
#include "rules/rank/rank_tables.h"

#include "rules/tables/table_reader.h"

namespace palace {

RankTables readRankTables(const JsonReader& file) {
    const JsonReader worship = file["worshipWeight"];
    // A worship draws one element of each.
    for (const char* list : {"moneyWeight", "tiliWeight"}) {
        if (worship[list].size() == 0) worship[list].fail("expected at least one element");
    }
    return {.worshipWeight = {
                .moneyWeight = readTable(worship["moneyWeight"], readNumber).rows(),
                .tiliWeight = readTable(worship["tiliWeight"], readCount).rows(),
            }};
}

}  // namespace palace
