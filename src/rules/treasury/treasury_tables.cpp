/*
 * Reads the strengthening, enchanting and recipe tables. Nested tables are built by passing a
 * helper to readTable, which calls it for each outer row. Ids are checked against the treasure and
 * goods tables, so both must be filled beforehand.
 */
#include "rules/treasury/treasury_tables.h"

#include "rules/tables/table_reader.h"
#include "rules/tables/tables.h"

namespace palace {

namespace {

// One level holds a pair for each star, cost first and yield second: [300, 40] in third place
// means 300 silver and a yield of 40 at 3 stars.
Table<GoodsUpgradeRow> readUpgradeLevel(const JsonReader& byStar) {
    return readTable(byStar, highestStar, [](const JsonReader& row) {
        const auto figures = readTuple(row, 2);
        return GoodsUpgradeRow{.cost = readAmount(figures.front()), .yield = readAmount(figures.back())};
    });
}

// Forms the inner table, so ids are looked up by star, then by equipment kind.
Table<MaterialPair> readMaterialIds(const JsonReader& byKind, const Tables& tables) {
    return readTable(byKind, goodsKinds, [&](const JsonReader& row) {
        const auto ids = readTuple(row, 2);
        return MaterialPair{readReference(ids.front(), tables.treasure), readReference(ids.back(), tables.treasure)};
    });
}

// The number of bands is free and decides the enchantment cap. Only the second count may be 0.
Table<MaterialPair> readMaterialCounts(const JsonReader& byBand) {
    return readTable(byBand, [](const JsonReader& row) {
        const auto counts = readTuple(row, 2);
        return MaterialPair{readPositive(counts.front()), readCount(counts.back())};
    });
}

Recipe readRecipe(const JsonReader& row, const Tables& tables) {
    const auto readMaterial = [&](const JsonReader& material) {
        const auto fields = readTuple(material, 2);
        return ItemCount{readReference(fields.front(), tables.treasure), readPositive(fields.back())};
    };
    Recipe recipe{.materials = row["materials"].map(readMaterial),
                  .goods = row["goods"].map([&](const JsonReader& id) { return readReference(id, tables.goods); })};
    // Checked after the materials are read, so a faulty material is reported before a wrong number
    // of them. The goods list has no such limit.
    if (recipe.materials.empty() || recipe.materials.size() > 2) row["materials"].fail("expected one or two");
    return recipe;
}

}  // namespace

TreasuryTables readTreasuryTables(const TableFiles& files, const Tables& tables) {
    const JsonReader crafting = files.open("crafting");
    TreasuryTables read{
        .goodsUpgrade = readTable(files.open("curves")["goodsUpgrade"], readUpgradeLevel),
        .enchanting_costItemID = readTable(crafting["enchanting_costItemID"], highestStar,
                                           [&](const JsonReader& row) { return readMaterialIds(row, tables); }),
        .enchanting_costItemNum = readTable(crafting["enchanting_costItemNum"], highestStar, readMaterialCounts),
        .goodsFusion = {},
    };
    for (const JsonReader& row : crafting["goodsFusion"].elements()) {
        // Recipes are keyed by item id, not by position, so gaps are fine and a later row for the
        // same item replaces the earlier one.
        read.goodsFusion[readReference(row["item"], tables.treasure)] = readRecipe(row, tables);
    }
    return read;
}

}  // namespace palace
