/*
 * Loads the king's level curve, the VIP levels and the court's settings from the `curves` and
 * `court` files into `Tables`. List-wide checks run on the raw JSON before a table is built from
 * it, while the row readers check single values. Other loaders depend on the result:
 * `readLevelCosts` sizes its check by `kingLv`, and the harem tables refer to rows of `kingLv` and
 * `VIPmax`. The court tables must therefore be loaded before them.
 */
#include <algorithm>

#include "rules/tables/subject_readers.h"

namespace palace {
namespace {

constexpr int vipLevels = 13;

KingLevelRow readKingLevel(const JsonReader& row) {
    // The pair is the lowest and the highest levy. Equal bounds such as [100, 100] pass, [100, 90]
    // fails.
    const auto taxation = readTuple(row["taxation"], 2);
    if (taxation[1].integer() < taxation[0].integer()) taxation[1].fail("expected at least the lowest levy");
    return {
        .experience = readAmount(row["experience"]),
        .energyMax = readPositive(row["energyMax"]),
        .energyUp = readCount(row["energyUp"]),
        .command = readPositive(row["command"]),
        .taxation = {readCount(taxation[0]), readCount(taxation[1])},
        .goodslvmax = readPositive(row["goodslvmax"]),
        .ministerlvmax = readPositive(row["ministerlvmax"]),
        .warExp = readCount(row["warExp"]),
        .warExp2 = readCount(row["warExp2"]),
    };
}

VipRow readVip(const JsonReader& row) {
    return {
        .recharge = readAmount(row["recharge"]),
        .levy = {readCount(row["levy"]["times"]), readCount(row["levy"]["strongly"])},
        .energyNum = readCount(row["energyNum"]),
        .energyRecover = readCount(row["energyRecover"]),
        .equip = readCount(row["equip"]),
        .paper = readCount(row["paper"]),
        .prince = readCount(row["prince"]),
    };
}

CoolingTimes readCoolingTimes(const JsonReader& times) {
    // The values are matched to `CoolingTimes` by position and share one type, so reordering that
    // struct would swap them without a compile error.
    return {readDivisor(times["levy"]), readAmount(times["haremHudong"]), readDivisor(times["hudong"])};
}

DiplomacyRow readDiplomacy(const JsonReader& row) {
    // The value comes first, then the prosperity up to which it holds: [5, 100] allows 5 up to a
    // prosperity of 100.
    const auto fields = readTuple(row, 2);
    return {readCount(fields[0]), readAmount(fields[1])};
}

}  // namespace

Table<Amount> readLevelCosts(const JsonReader& list, const Tables& tables) {
    // The highest cap over all king levels decides, not that of the last row. A cap of 120 asks
    // for at least 121 cost rows. `kingLv` must not be empty here, as `std::ranges::max` needs at
    // least one element.
    const int highestCap = std::ranges::max(tables.kingLv, {}, &KingLevelRow::ministerlvmax).ministerlvmax;
    requireRowsAtLeast(list, highestCap + 1);
    return readTable(list, readDivisor);
}

void loadCourtTables(const TableFiles& files, Tables& tables) {
    const JsonReader kingLevels = files.open("curves")["kingLv"];
    requireRowsAtLeast(kingLevels, 2);  // the experience bar measures the step between two rows
    requireRising(kingLevels, "experience");
    tables.kingLv = readTable(kingLevels, readKingLevel);

    const JsonReader court = files.open("court");
    requireRising(court["VIPmax"], "recharge");
    tables.VIPmax = readTable<0>(court["VIPmax"], vipLevels, readVip);
    tables.tiliCoolingTime = readDivisor(court["tiliCoolingTime"]);
    tables.tiliCost = readTable(court["tiliCost"], readAmount);
    tables.levyCost = readTable(court["levyCost"], readAmount);
    tables.taxationBest = readBetween(court["taxationBest"], 0, 100);
    tables.coolingTime = readCoolingTimes(court["coolingTime"]);
    // `diplomacyCap` takes the first row that reaches the prosperity, so the order of the rows in
    // the file matters.
    tables.waijiaodian = readTable(court["waijiaodian"], readDiplomacy);
    tables.activityNoticeDetail = readTable(court["activityNoticeDetail"], readLines);
    tables.update.version = court["update"]["version"].number();
    tables.chapterCount = readPositive(court["chapterCount"]);
    tables.jiashuNum = readNumber(court["jiashuNum"]);
}

}  // namespace palace
