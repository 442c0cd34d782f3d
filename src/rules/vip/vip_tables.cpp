#include "rules/vip/vip_tables.h"

#include "base/row_reader.h"
#include "rules/tables/table_reader.h"

namespace palace {

namespace {

PrivilegeRow readPrivilege(const JsonReader& json, const Lines& texts) {
    RowReader row{json};
    return {.text = readBetween(row.next(), 1, static_cast<int>(texts.size())),
            .value = readAmount(row.next()),
            .isHot = readBetween(row.next(), 0, 1) == 1};
}

// The payload of an item is led by its id, and that of equipment or a beauty holds the id second.
AwardCard readGift(const JsonReader& json, const Tables& tables) {
    RowReader row{json};
    const JsonReader type = row.next();
    switch (const auto kind = static_cast<AwardType>(type.integer())) {
        case AwardType::Silver:
        case AwardType::Gold: return {.type = kind, .count = readDivisor(row.next())};
        case AwardType::Item: {
            const int item = readReference(row.next().at(0), tables.treasure);
            return {.type = kind, .id = item, .count = readDivisor(row.next())};
        }
        case AwardType::Goods: return {.type = kind, .id = readReference(row.next().at(1), tables.goods), .count = 1};
        case AwardType::Beauty: return {.type = kind, .id = readReference(row.next().at(1), tables.beauty), .count = 1};
        default: type.fail("a VIP gift gives silver, gold, items, equipment or a beauty");
    }
}

}  // namespace

VipTables readVipTables(const JsonReader& file, const Tables& tables) {
    const int levels = tables.VIPmax.lastId();
    const JsonReader privileges = file["VipPrivilege"];
    const Lines texts = readLines(privileges["text"]);
    return {
        .privileges = {.text = texts,
                       .level = readTable(privileges["level"], levels,
                                          [&](const JsonReader& rows) {
                                              return rows.map(
                                                  [&](const JsonReader& row) { return readPrivilege(row, texts); });
                                          })},
        .VIPGift = readTable(file["VIPGift"], levels,
                             [&](const JsonReader& rows) {
                                 requireRowsAtLeast(rows, 1);
                                 return rows.map([&](const JsonReader& row) { return readGift(row, tables); });
                             }),
    };
}

}  // namespace palace
