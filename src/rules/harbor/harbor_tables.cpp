/*
 * Reads the seas and docks from JSON and checks them while reading. Cargo and awards refer to
 * items, beauties, ministers and goods, so those tables must already be filled in `tables` when
 * `readHarborTables` is called.
 */
#include "rules/harbor/harbor_tables.h"

#include "base/row_reader.h"
#include "rules/tables/table_reader.h"

namespace palace {

namespace {

constexpr int dockCount = 5;
/// The sea list does not scroll.
constexpr std::size_t mostSeas = 11;

// The type decides which table the id must belong to, so it has to be known first. Gold has no
// table, and its id must be 0.
int readAwardId(const JsonReader& id, AwardType type, const Tables& tables) {
    switch (type) {
        case AwardType::Item: return readReference(id, tables.treasure);
        case AwardType::Beauty:
        case AwardType::BeautyFragment: return readReference(id, tables.beauty);
        case AwardType::Minister: return readReference(id, tables.minister);
        case AwardType::Goods: return readReference(id, tables.goods);
        case AwardType::Gold: return readBetween(id, 0, 0);
        default: id.fail("a board cannot offer this type of award");
    }
}

AwardCard readAward(const JsonReader& json, const Tables& tables) {
    RowReader row{json};
    const auto type = static_cast<AwardType>(row.integer());
    // The cells are read by position. Members in a braced list are evaluated in the order written,
    // so the id is taken before the count; reordering them would mix up the cells.
    return {.type = type, .id = readAwardId(row.next(), type, tables), .count = readPositive(row.next())};
}

SeaRow readSea(const JsonReader& row, const Tables& tables) {
    requireRowsAtLeast(row["cargo"], 1);
    // The first row of a board is the guaranteed award, so a board cannot be empty. Cargo needs a
    // row as well, because each chest holds one of its items.
    requireRowsAtLeast(row["board"], 1);
    return {
        .name = readText(row["name"]),
        .needLv = readPositive(row["needLv"]),
        .diplomacy = readCount(row["diplomacy"]),
        .coolingTime = readPositive(row["coolingTime"]),
        .voyages = readCount(row["voyages"]),
        .silver = readCount(row["silver"]),
        .cargo = row["cargo"].map([&](const JsonReader& id) { return readReference(id, tables.treasure); }),
        .board = row["board"].map([&](const JsonReader& award) { return readAward(award, tables); }),
    };
}

DockRow readDock(const JsonReader& json) {
    RowReader row{json};
    return {.kingLevel = readPositive(row.next()), .gold = readAmount(row.next())};
}

}  // namespace

HarborTables readHarborTables(const JsonReader& file, const Tables& tables) {
    // Checked before any row is read, so an overlong list fails as a whole.
    if (file["sea"].size() > mostSeas) file["sea"].fail("the sea list has no room for so many rows");
    return {
        .sea = readTable(file["sea"], [&](const JsonReader& row) { return readSea(row, tables); }),
        .expandharbor = readTable(file["expandharbor"], dockCount, readDock),
    };
}

}  // namespace palace
