/*
 * Loads beauties, palaces, concubine titles and children into `Tables`, and checks them against
 * each other as it goes. `loadHaremTables` runs the three group loaders and then adds the curves
 * and gallery texts that depend on them. Rows refer to beauty skills, king levels and VIP levels,
 * so those tables must be filled first. Within the file the order matters too, because the sizes
 * of some tables are checked against tables read earlier. A value that breaks a rule is reported
 * on its own JSON node through `fail`.
 */
#include "rules/tables/subject_readers.h"

namespace palace {
namespace {

constexpr int consortRanks = 9;
constexpr int palaceSites = 10;
// `PlayerState::concubineSeatAdd_nums` has its own constant for the same number; the two must
// change together.
constexpr int startingPalaces = 2;

BeautyRow readBeauty(const JsonReader& row, const Tables& tables) {
    const int id = row.integer("id");
    // Both fields must agree, which is why the checked `id` also fills `imgId` below.
    if (row.integer("imgId") != id) row["imgId"].fail("expected the beauty's own id");
    return {
        .id = id,
        .name = readCardName(row["name"]),
        .imgId = id,
        .music = readPositive(row["music"]),
        .music2 = readPositive(row["music2"]),
        .starLevel = readStar(row["starLevel"]),
        .lv = readPositive(row["lv"]),
        .experience = readAmount(row["experience"]),
        .intimacy = readCount(row["intimacy"]),
        .att = readNumber(row["att"]),
        .attAdd = readNumber(row["attAdd"]),
        .skill = readReference(row["skill"], tables.beautySkill),
        .xishu5 = row.numberOr("xishu5", BeautyRow{}.xishu5),
        .bFragment = readPositive(row["bFragment"]),
    };
}

BeautyStarRow readBeautyStar(const JsonReader& row) {
    return {readCount(row["shengxing"]), readAmount(row["experience"])};
}

void loadBeauties(const JsonReader& file, Tables& tables) {
    // `readBeauty` looks up each skill in `tables.beautySkill`, hence the capture of `tables`.
    tables.beauty = readTable(file["beauty"], [&](const JsonReader& row) { return readBeauty(row, tables); });
    tables.beautyStar = readTable(file["beautyStar"], highestStar, readBeautyStar);
    tables.beautyUpGradeFactor = readTable(file["beautyUpGradeFactor"], highestStar, readNumber);
    tables.getSameBeautyExp = readTable(file["getSameBeautyExp"], highestStar, readAmount);
    tables.beautyCountMax = readPositive(file["beautyCountMax"]);
}

ConcubineTitleRow readTitle(const JsonReader& row, const Tables& tables) {
    const auto adds = readTuple(row["addAtt"], 3);
    // The pair is a skill id and its chance. An id of 0 means no skill and is stored without a
    // lookup, while any other id must exist in `beautySkill`. The chance is read in both cases, so
    // it must be a valid percentage even beside a 0.
    const auto skill = readTuple(row["skill"], 2);
    return {
        .name = readText(row["name"]),
        .maxNum = readCount(row["maxNum"]),
        .etiqExp = readAmount(row["etiqExp"]),
        .addAtt = {readNumber(adds[0]), readNumber(adds[1]), readNumber(adds[2])},
        .skill = skill[0].integer() == 0 ? 0 : readReference(skill[0], tables.beautySkill),
        .skillChance = readPercent(skill[1]),
    };
}

PalaceLevelRow readPalaceLevel(const JsonReader& row) {
    const auto fields = readTuple(row, 4);
    return {readNumber(fields[0]), readAmount(fields[1]), readAmount(fields[2]), readNumber(fields[3])};
}

/// The palaces that every role starts with are never bought; any other is offered for silver and for gold.
PalaceSiteRow readPalaceSite(const JsonReader& row, const Tables& tables, bool isBought) {
    // One reader serves both prices, so the silver and gold prices of a site follow the same rule.
    const auto readPrice = isBought ? readDivisor : readAmount;
    return {readReference(row["kingLv"], tables.kingLv), readReference(row["vip"], tables.VIPmax),
            readPrice(row["needMoney"]), readPrice(row["needGold"])};
}

void loadHarem(const JsonReader& file, Tables& tables) {
    tables.concubineTitles =
        readTable(file["concubineTitles"], consortRanks, [&](const JsonReader& row) { return readTitle(row, tables); });
    tables.beautyPalace = readTable(file["beautyPalace"], palaceSites, readLines);
    // Numbers the sites from 1 as the rows are read, so it relies on the rows being visited once
    // each and in order. Sites 1 and 2 count as given, 3 to 10 as bought.
    int site = 0;
    tables.concubineSeatAdd = readTable(file["concubineSeatAdd"], palaceSites, [&](const JsonReader& row) {
        return readPalaceSite(row, tables, ++site > startingPalaces);
    });
    tables.energy.energyMax = readPositive(file["energy"]["energyMax"]);
}

AptitudeRow readAptitude(const JsonReader& row) {
    const auto fields = readTuple(row, 3);
    return {readPositive(fields[0]), readCount(fields[1]), readCount(fields[2])};
}

ChildStarRow readChildStar(const JsonReader& row) {
    return {readTable(row["weight"], readAptitude), readTable(row["hudongAddAtt"], readCount).rows(),
            readNumber(row["att"]), readNumber(row["attAdd"])};
}

NobilityRow readNobility(const JsonReader& row) {
    const auto titles = readTuple(row["text"], 2);
    return {readCount(row["strength"]), readText(titles[0]), readText(titles[1]), readAmount(row["increaseRiteValue"])};
}

void loadChildren(const JsonReader& file, Tables& tables) {
    const JsonReader children = file["children"];
    // Filled by position: the most children, the seats at the start, then the cooling time after a
    // birth. It has to come before the seat tables, whose check below uses `seatNum`.
    tables.children = {readPositive(children["numberMax"]), readPositive(children["seatNum"]),
                       readAmount(children["limit"]["coolingBirth"])};
    tables.childrenAttType = readTable(file["childrenAttType"], highestStar, readChildStar);
    tables.seatCooltimes = readTable(file["seatCooltimes"], highestStar, readAmount);
    // One row a seat, the seats that a new role starts with included.
    const JsonReader extension = file["seatExtension"];
    // With four starting seats the list needs four rows or more.
    requireRowsAtLeast(extension, tables.children.seatNum);
    tables.seatExtension = readTable(extension, [&](const JsonReader& row) {
        return SeatExtensionRow{readReference(row["kingLv"], tables.kingLv), readReference(row["vip"], tables.VIPmax)};
    });
    // One price for each row of `seatExtension`, so that table must be read first.
    tables.seatExtensionGold = readTable(file["seatExtensionGold"], tables.seatExtension.size(), readAmount);
    tables.nobility = readTable(file["nobility"], readNobility);
    // A child takes the first rank that its ability reaches, so the highest comes first.
    for (int rank = 2; rank <= tables.nobility.lastId(); ++rank) {
        // Equal strengths fail as well: after 900, a second 900 could never be reached. The ranks
        // 900, 400, 0 pass, and a single rank skips the loop.
        if (tables.nobility.at(rank).strength >= tables.nobility.at(rank - 1).strength) {
            // Ranks count from 1 and JSON lists from 0, so `rank - 1` is the offending row itself,
            // not the one above it.
            file["nobility"].at(static_cast<std::size_t>(rank - 1))["strength"].fail(
                "expected less than the rank above");
        }
    }
    // Ending at 0 gives even a child of strength 0 a rank, so the search for one cannot come up
    // empty.
    if (tables.nobility.back().strength != 0) file["nobility"].fail("the last rank must take a child of any strength");
}

}  // namespace

// Beauties go first because the gallery at the end is sized by `tables.beauty`. The court tables
// must be loaded before this call.
void loadHaremTables(const TableFiles& files, Tables& tables) {
    loadBeauties(files.open("beauties"), tables);
    loadHarem(files.open("harem"), tables);
    loadChildren(files.open("children"), tables);

    const JsonReader curves = files.open("curves");
    // Beauties share the level cap of ministers, so `readLevelCosts` checks this curve against
    // `kingLv`.
    tables.beautyUpgrade = readLevelCosts(curves["beautyUpgrade"], tables);
    tables.palaceAtt = readTable(curves["palaceAtt"], readPalaceLevel);
    // The gallery needs as many rows as there are beauties; adding a beauty means adding her
    // gallery lines as well.
    tables.galleryDetail.beauty =
        readTable(files.open("gallery")["galleryDetail"]["beauty"], tables.beauty.size(), readLines);
}

}  // namespace palace
