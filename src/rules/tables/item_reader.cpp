/*
 * Fills the equipment, treasure, strategy and gem tables from four files, with one function
 * turning each JSON row into its struct. Goods are loaded before treasure, because the contents of
 * a box are checked against `tables.goods` while the treasure rows are being read. References to
 * ministers cannot be checked at this stage and are left to `checkMinistersOfItems`.
 */
#include "rules/tables/subject_readers.h"

namespace palace {
namespace {

// The row number decides what an effect does, so both counts are fixed: 7 + 1 + 4 + 1 = 13 for
// gems and 4 + 4 + 4 = 12 for enchanting.
constexpr int gemEffects = 13;
constexpr int enchantEffects = 12;

GoodsRow readGoods(const JsonReader& row) {
    const auto exclusiveId = row.find("exclusiveId");
    return {
        .id = row.integer("id"),
        .name = readCardName(row["name"]),
        .star = readStar(row["star"]),
        .typeId = readBetween(row["typeid"], 1, goodsKinds),
        .att = readNumber(row["att"]),
        .attAdd = readNumber(row["attAdd"]),
        .detail = readLines(row["detail"]),
        .exclusiveId = exclusiveId ? std::optional{exclusiveId->integer()} : std::nullopt,
    };
}

/// The screens know the scrolls and the seeds by id, so those kinds belong to those ids alone.
ItemKind readItemKind(const JsonReader& value, int id) {
    const ItemKind kind = readEnum(value, ItemKind::Material, ItemKind::Combinable);
    const bool isScroll = id >= item::firstScroll && id <= item::lastScroll;
    const bool isSeed = id >= item::firstSeed && id <= item::lastSeed;
    // Each comparison works both ways: a scroll id with another kind fails, and so does the scroll
    // kind on an id outside the range. The same holds for seeds.
    if (isScroll != (kind == ItemKind::Scroll) || isSeed != (kind == ItemKind::Seed)) {
        value.fail("scrolls and seeds have fixed ids");
    }
    return kind;
}

std::vector<int> readYields(const JsonReader& row, ItemKind kind, const Tables& tables) {
    // A box must have a `value`, and its ids must be loaded goods. For other kinds the list may be
    // absent, which gives an empty one, and its numbers are merely required to be positive.
    if (kind == ItemKind::Box) {
        return readTable(row["value"], [&](const JsonReader& id) { return readReference(id, tables.goods); }).rows();
    }
    return row.has("value") ? row["value"].map(readPositive) : std::vector<int>{};
}

TreasureRow readTreasure(const JsonReader& row, const Tables& tables) {
    const ItemKind kind = readItemKind(row["typeid"], row.integer("id"));
    // The kind is read first because both `value` and `growTime` depend on it; anything but a seed
    // keeps a `growTime` of 0.
    return {
        .id = row.integer("id"),
        .title = readCardName(row["title"]),
        .detail3 = readText(row["detail3"]),
        .effect = readPositive(row["effect"]),
        .typeId = kind,
        .value = readYields(row, kind, tables),
        .growTime = kind == ItemKind::Seed ? readDivisor(row["growTime"]) : 0,
    };
}

StrategyRow readStrategy(const JsonReader& row) {
    return {row.integer("id"), readCardName(row["name"]), readStar(row["starLevel"]), readAttributes(row["att"]),
            readAttributes(row["attAdd"])};
}

GemEffectRow readGemEffect(const JsonReader& row) {
    return {readText(row["name"]), readText(row["detail"]), readEnum(row["addType"], AddType::Flat, AddType::Percent)};
}

EnchantEffectRow readEnchantEffect(const JsonReader& row) {
    return {readText(row["name"]), readTable(row["addValue"], readNumber)};
}

}  // namespace

void loadItemTables(const TableFiles& files, Tables& tables) {
    const JsonReader goods = files.open("goods");
    tables.goods = readTable(goods["goods"], readGoods);
    tables.goodsMax = readPositive(goods["goodsMax"]);

    const JsonReader treasure = files.open("treasure")["treasure"];
    // The table must reach this id, which is checked before any row is read.
    requireRowsAtLeast(treasure, item::greatMinisterExperience);
    tables.treasure = readTable(treasure, [&](const JsonReader& row) { return readTreasure(row, tables); });

    const JsonReader strategies = files.open("strategies");
    tables.strategy = readTable(strategies["strategy"], readStrategy);
    tables.strategyWeight = readTable(strategies["strategyWeight"], readCount);
    tables.strategyCount = readTable(strategies["strategyCount"], readPositive);

    const JsonReader gems = files.open("gems");
    tables.gem_sType = readTable(gems["gem_sType"], gemEffects, readGemEffect);
    tables.enchanting_sType = readTable(gems["enchanting_sType"], enchantEffects, readEnchantEffect);
}

}  // namespace palace
