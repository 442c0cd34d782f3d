/*
 * Loads offices, ministers, their upgrade costs, gallery texts and the mall's draw pools, checking
 * each cross-reference as it goes. The order matters: grades come before offices, offices before
 * ministers, and ministers before the gallery and the mall. Treasure, minister skills and talents
 * must already be in `tables`. The last step returns to the item files to check the minister ids
 * that could not be checked when items were read.
 */
#include <algorithm>

#include <fmt/format.h>

#include "rules/tables/subject_readers.h"

namespace palace {
namespace {

constexpr int talentRows = 3;
constexpr int talentSlots = 2;
constexpr int drawTiers = 3;

MinisterKind readKind(const JsonReader& value) {
    return readEnum(value, MinisterKind::Civil, MinisterKind::Military);
}

OfficeGradeRow readGrade(const JsonReader& row) {
    return {readText(row["name"]), readNumber(row["effect"])};
}

/// Two lists of one length: the items, and the count of each.
std::vector<ItemCount> readOfficeItems(const JsonReader& pair, const Tables& tables) {
    const auto lists = readTuple(pair, 2);
    // The second list must match the first in length, since the loop pairs them by position: [[5,
    // 9], [2, 1]] becomes item 5 twice and item 9 once.
    requireRows(lists[1], static_cast<int>(lists[0].size()));
    std::vector<ItemCount> items;
    for (std::size_t i = 0; i < lists[0].size(); ++i) {
        items.push_back({readReference(lists[0].at(i), tables.treasure), readPositive(lists[1].at(i))});
    }
    return items;
}

OfficeRow readOffice(const JsonReader& row, const Tables& tables) {
    return {
        .id = row.integer("id"),
        .name = readText(row["name"]),
        .level = readReference(row["level"], tables.ministerOfficerLevel),
        .typeId = readKind(row["typeid"]),
        .skill = readReference(row["skill"], tables.ministerSkillNew),
        .att = readAttributes(row["att"]),
        .merit = readAmount(row["merit"]),
        .reachAtt = readNumber(row["reachAtt"]),
        .reachGong = readNumber(row["reachGong"]),
        .reachFang = readNumber(row["reachFang"]),
        .reachXie = readNumber(row["reachXie"]),
        .treasure = readOfficeItems(row["treasure"], tables),
    };
}

void loadOffices(const JsonReader& file, Tables& tables) {
    const JsonReader offices = file["ministerOfficer"];
    // Grades go in first because `readOffice` resolves each office's `level` against them.
    tables.ministerOfficerLevel = readTable(file["ministerOfficerLevel"], readGrade);
    tables.ministerOfficer = readTable(offices, [&](const JsonReader& row) { return readOffice(row, tables); });

    // Each grade needs at least one civil and one military office, so three grades mean six
    // checks. Further offices of the same grade and kind are allowed.
    for (int grade = 1; grade <= tables.ministerOfficerLevel.lastId(); ++grade) {
        for (const MinisterKind kind : {MinisterKind::Civil, MinisterKind::Military}) {
            const auto fits = [&](const OfficeRow& office) { return office.level == grade && office.typeId == kind; };
            if (std::ranges::none_of(tables.ministerOfficer, fits)) {
                offices.fail(fmt::format("grade {} has no office of typeid {}", grade, static_cast<int>(kind)));
            }
        }
    }
}

std::vector<TalentSlot> readTalents(const JsonReader& row, const Tables& tables) {
    // A minister may have no `talents` at all, which gives an empty list; when the key is present,
    // it must hold exactly `talentRows` entries.
    if (!row.has("talents")) return {};
    requireRows(row["talents"], talentRows);
    return row["talents"].map([&](const JsonReader& talent) {
        const auto fields = readTuple(talent, 3);
        // The three fields are the slot, the star it needs and the talent id. With three entries
        // and two slots, at least one slot occurs more than once, so a slot number does not
        // identify an entry.
        return TalentSlot{readBetween(fields[0], 1, talentSlots), readStar(fields[1]),
                          readReference(fields[2], tables.mTalents)};
    });
}

int readStartingOffice(const JsonReader& row, const Tables& tables) {
    // The reference is checked before it is used as an index, so the lookup of the office's kind
    // below finds a row.
    const int office = readReference(row["office"], tables.ministerOfficer);
    if (tables.ministerOfficer.at(office).typeId != readKind(row["typeid"])) {
        row["office"].fail("expected an office of the minister's own typeid");
    }
    return office;
}

MinisterRow readMinister(const JsonReader& row, const Tables& tables) {
    // `xishu4` may be left out and then takes the default declared in `MinisterRow`, so that 1.5
    // is written in one place. `xishu5` is given no fallback here, unlike `xishu4` and `starUp`.
    return {
        .id = row.integer("id"),
        .name = readCardName(row["name"]),
        .imgId = readPositive(row["imgId"]),
        .lv = readPositive(row["lv"]),
        .experience = readAmount(row["experience"]),
        .att = readAttributes(row["att"]),
        .attadd = readAttributes(row["attadd"]),
        .starLevel = readStar(row["starLevel"]),
        .music = readPositive(row["music"]),
        .music2 = readPositive(row["music2"]),
        .antiMagic = readPercent(row["antiMagic"]),
        .typeId = readKind(row["typeid"]),
        .office = readStartingOffice(row, tables),
        .xishu4 = row.numberOr("xishu4", MinisterRow{}.xishu4),
        .xishu5 = readNumber(row["xishu5"]),
        .talents = readTalents(row, tables),
        .starUp = row.integerOr("starUp", 0),
    };
}

MinisterStarRow readMinisterStar(const JsonReader& row) {
    return {readPositive(row["command"]), readCount(row["shengxing"]), readAmount(row["exp1"])};
}

void loadMinisters(const JsonReader& file, Tables& tables) {
    tables.minister = readTable(file["minister"], [&](const JsonReader& row) { return readMinister(row, tables); });
    // These three tables have one row for each star, so raising `highestStar` calls for another
    // row in each of them.
    tables.ministerStar = readTable(file["ministerStar"], highestStar, readMinisterStar);
    tables.ministerUpGradeFactor = readTable(file["ministerUpGradeFactor"], highestStar, readNumber);
    tables.getSameMinisterExp = readTable(file["getSameMinisterExp"], highestStar, readAmount);
    tables.breakThroughLvMax = readCount(file["breakThroughLvMax"]);
    tables.ministerCountMax = readPositive(file["ministerCountMax"]);
    tables.fosterPropNum = readPositive(file["fosterPropNum"]);
}

StarWeight readStarWeight(const JsonReader& row) {
    const auto fields = readTuple(row, 2);
    return {readPositive(fields[0]), readStar(fields[1])};
}

DrawTierRow readDrawTier(const JsonReader& row) {
    return {readAmount(row["coolingTime"]), readCount(row["freeTimes"]),
            readTable(row["award"], readStarWeight).rows()};
}

MallSettings readMall(const JsonReader& mall, const Tables& tables) {
    // Shared by the two lambdas below: `readPool` moves it on before a pool is read, and
    // `readMinisterOfStar` compares with it. This relies on `readTable` visiting the pools in
    // order. While the second pool is read it is 2, so a minister of three stars there fails with
    // "expected a minister of star 2".
    int star = 0;
    const auto readMinisterOfStar = [&](const JsonReader& value) {
        const int id = readReference(value, tables.minister);
        if (tables.minister.at(id).starLevel != star) value.fail(fmt::format("expected a minister of star {}", star));
        return id;
    };
    const auto readPool = [&](const JsonReader& pool) {
        ++star;
        return readTable(pool, readMinisterOfStar).rows();
    };
    return {readTable(mall["examDraft"], drawTiers, readDrawTier),
            readTable(mall["ministerStarLimit"], highestStar, readPool)};
}

/// Items are read before ministers, since offices need them; what they say of ministers is checked here.
void checkMinistersOfItems(const TableFiles& files, const Tables& tables) {
    // The JSON is walked again, not the loaded rows, because `readReference` needs a reader for
    // the value it checks. Goods without an `exclusiveId` are skipped.
    for (const JsonReader& row : files.open("goods")["goods"].elements()) {
        if (const auto wearer = row.find("exclusiveId")) readReference(*wearer, tables.minister);
    }
    for (const JsonReader& row : files.open("treasure")["treasure"].elements()) {
        // Only a fragment's `value` lists ministers. A box lists equipment, so checking its ids
        // here would compare them with the wrong table.
        if (tables.treasure.at(row.integer("id")).typeId != ItemKind::Fragment) continue;
        // The resulting table is dropped; the call is made for the check on each id.
        readTable(row["value"], [&](const JsonReader& id) { return readReference(id, tables.minister); });
    }
}

}  // namespace

void loadMinisterTables(const TableFiles& files, Tables& tables) {
    loadOffices(files.open("offices"), tables);
    loadMinisters(files.open("ministers"), tables);
    tables.ministerUpgrade = readTable(files.open("curves")["ministerUpgrade"], highestStar,
                                       [&](const JsonReader& costs) { return readLevelCosts(costs, tables); });
    // The gallery must have as many entries as there are ministers, so the count is taken from the
    // table loaded above.
    tables.galleryDetail.minister =
        readTable(files.open("gallery")["galleryDetail"]["minister"], tables.minister.size(), readLines);
    tables.mall = readMall(files.open("court")["mall"], tables);
    checkMinistersOfItems(files, tables);
}

}  // namespace palace
