#include "rules/rank/rank_tables.h"

#include "rules/tables/table_reader.h"

namespace palace {

RankTables readRankTables(const JsonReader& file) {
    const JsonReader worship = file["worshipWeight"];
    return {.worshipWeight = {
                .moneyWeight = readTable(worship["moneyWeight"], readNumber).rows(),
                .tiliWeight = readTable(worship["tiliWeight"], readCount).rows(),
            }};
}

}  // namespace palace
