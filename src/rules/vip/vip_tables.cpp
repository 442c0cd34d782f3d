/*
 * Parses the recharge packages, the VIP privileges and the VIP gifts from one JSON file into
 * `VipTables`. Rows are read by position: successive `next()` calls take successive fields, so the
 * order of the calls is the file's column order. Gifts refer to rows of `tables`, which must
 * therefore be filled before `readVipTables` runs.
 */
#include "rules/vip/vip_tables.h"

#include <algorithm>

#include "base/row_reader.h"
#include "rules/tables/table_reader.h"

namespace palace {

namespace {

PrivilegeRow readPrivilege(const JsonReader& json, const Lines& texts) {
    RowReader row{json};
    // Braced initialisers run from left to right, which keeps the `next()` calls in column order.
    return {.text = readBetween(row.next(), 1, static_cast<int>(texts.size())),
            .value = readAmount(row.next()),
            .isHot = readBetween(row.next(), 0, 1) == 1};
}

// The payload of an item is led by its id, and that of equipment or a beauty holds the id second.
AwardCard readGift(const JsonReader& json, const Tables& tables) {
    RowReader row{json};
    const JsonReader type = row.next();
    // The cast takes any number; one that names none of the cases ends in `default`, which reports
    // the failure on the type field itself.
    switch (const auto kind = static_cast<AwardType>(type.integer())) {
        case AwardType::Silver: return {.type = kind, .count = readDivisor(row.next())};
        case AwardType::Item: {
            const int item = readReference(row.next().at(0), tables.treasure);
            return {.type = kind, .id = item, .count = readDivisor(row.next())};
        }
        // Equipment and beauties have no count of their own read from the row, so it is fixed at
        // 1.
        case AwardType::Goods: return {.type = kind, .id = readReference(row.next().at(1), tables.goods), .count = 1};
        case AwardType::Beauty: return {.type = kind, .id = readReference(row.next().at(1), tables.beauty), .count = 1};
        default: type.fail("a VIP gift gives silver, items, equipment or a beauty");
    }
}

// The gift area has a slot for silver and one for anything else.
std::vector<AwardCard> readGifts(const JsonReader& rows, const Tables& tables) {
    requireRowsAtLeast(rows, 1);
    std::vector<AwardCard> gifts = rows.map([&](const JsonReader& row) { return readGift(row, tables); });
    const auto silver = std::ranges::count(gifts, AwardType::Silver, &AwardCard::type);
    // Silver and an item pass, as 1 and 2 - 1 = 1. An item and a beauty fail, as 2 - 0 = 2. The
    // cast keeps the subtraction signed.
    if (silver > 1 || static_cast<long>(gifts.size()) - silver > 1) {
        rows.fail("a VIP gift holds at most one silver row and one other");
    }
    return gifts;
}

RechargeRow readPackage(const JsonReader& json) {
    RowReader row{json};
    return {.price = readDivisor(row.next()), .gold = readDivisor(row.next()), .bonus = readAmount(row.next())};
}

}  // namespace

VipTables readVipTables(const JsonReader& file, const Tables& tables) {
    const int levels = tables.VIPmax.lastId();
    const JsonReader privileges = file["VipPrivilege"];
    // Read before the levels, because each privilege row is checked against the number of texts.
    const Lines texts = readLines(privileges["text"]);
    return {
        .recharge = readTable(file["recharge"], rechargePackages, readPackage),
        .privileges = {.text = texts,
                       .level = readTable(privileges["level"], levels,
                                          [&](const JsonReader& rows) {
                                              return rows.map(
                                                  [&](const JsonReader& row) { return readPrivilege(row, texts); });
                                          })},
        .VIPGift = readTable(file["VIPGift"], levels, [&](const JsonReader& rows) { return readGifts(rows, tables); }),
    };
}

}  // namespace palace
