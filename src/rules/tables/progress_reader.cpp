/*
 * Loads the achievements and the science tree. Achievement awards may refer to treasure, while
 * science refers to minister skills and king levels, so those tables must be filled beforehand.
 * Within science, the branch sizes are read before the nodes they limit, and the nodes before the
 * tiers that count them. The two halves share no results, so neither depends on the other having
 * run.
 */
#include "rules/tables/subject_readers.h"

namespace palace {
namespace {

constexpr int achievementCounters = 27;
constexpr int scienceBranches = 3;
/// The levy and the battle read the effect branch up to this slot.
constexpr int scienceEffectsRead = 6;

AchievementAward readAward(const JsonReader& type, const JsonReader& value, const Tables& tables) {
    // The cast does not limit the number, so a type outside the cases below reaches the last
    // return. It keeps its number there, and its value is not read.
    const auto kind = static_cast<AchievementAwardType>(type.integer());
    switch (kind) {
        case AchievementAwardType::Silver:
        case AchievementAwardType::Gold: return {kind, readAmount(value)};
        case AchievementAwardType::Item: return {kind, readReference(value, tables.treasure)};
    }
    // Another type gives nothing, and shows an empty line.
    return {kind, 0};
}

AchievementStage readStage(const JsonReader& row, const Tables& tables) {
    AchievementStage stage{
        .title = readText(row["title"]),
        .condition = readText(row["condition"]),
        .award = readText(row["award"]),
        .factor = readDivisor(row["factor"]),
        .awards = {},
        .count = row.has("count") ? readPositive(row["count"]) : 1,
    };
    // Award types and values are separate lists joined by position, so two types need exactly two
    // values in `factor1`.
    const auto types = row["awardType"].elements();
    const auto values = readTuple(row["factor1"], static_cast<int>(types.size()));
    for (std::size_t i = 0; i < types.size(); ++i) stage.awards.push_back(readAward(types[i], values[i], tables));
    return stage;
}

void loadAchievements(const JsonReader& file, Tables& tables) {
    // Counts the rows as they are read. The first row must have `index` 1, the second 2 and so on
    // to 27, so a gap, a repeat or a swapped pair fails.
    int counter = 0;
    tables.achieve1 = readTable(file["achieve1"], achievementCounters, [&](const JsonReader& row) {
        // The server files a counter and its row's marks under one key.
        if (row.integer("index") != ++counter) row["index"].fail("expected the row's own number");
        // Checked over the whole list before the stages are read one by one, since a single stage
        // cannot see its neighbour's `factor`.
        requireRising(row["text"], "factor");
        return AchievementRow{
            counter, readTable(row["text"], [&](const JsonReader& stage) { return readStage(stage, tables); })};
    });
    tables.index = readTable(file["index"], achievementCounters, readText);
    tables.awardIndex = {.silver = readText(file["awardIndex"]["1"]), .gold = readText(file["awardIndex"]["4"])};
}

// Gives the highest `sType` a node of the branch may have. Attribute and skill nodes are limited
// by what exists, and the remaining branch by its own `sTypeNums`, so `scienceType` must be loaded
// first.
int slotsOf(ScienceBranch branch, const Tables& tables) {
    if (branch == ScienceBranch::Attribute) return allAttributes.size();
    if (branch == ScienceBranch::Skill) return tables.ministerSkillNew.size();
    return tables.scienceType.at(static_cast<int>(branch)).sTypeNums;
}

ScienceNodeRow readScienceNode(const JsonReader& row, const Tables& tables) {
    const ScienceBranch branch = readEnum(row["bType"], ScienceBranch::Attribute, ScienceBranch::Skill);
    return {
        .bType = branch,
        .sType = readBetween(row["sType"], 1, slotsOf(branch, tables)),
        .addType = readEnum(row["addType"], AddType::Flat, AddType::Percent),
        .effectValue = readNumber(row["effectValue"]),
        .effect = readText(row["effect"]),
        .position = readPositive(row["position"]),
        .imgid = readPositive(row["imgid"]),
    };
}

void loadScience(const JsonReader& file, Tables& tables) {
    tables.scienceType = readTable(file["scienceType"], scienceBranches, [](const JsonReader& row) {
        // The lower bound keeps the slots up to `scienceEffectsRead` present, so the accepted
        // range is 6 to 44. It applies to all three rows, whichever branch they describe.
        return ScienceTypeRow{readBetween(row["sTypeNums"], scienceEffectsRead, ministerSkillSlots)};
    });
    tables.scienceLvInfo = readTable(file["scienceLvInfo"], [&](const JsonReader& nodes) {
        return readTable(nodes, [&](const JsonReader& row) { return readScienceNode(row, tables); });
    });
    int tier = 0;
    tables.science = readTable(file["science"], tables.scienceLvInfo.size(), [&](const JsonReader& row) {
        // Row n of `science` belongs to row n of `scienceLvInfo`, and the equal row counts keep
        // this lookup in range. A tier with 8 nodes accepts an `openNum` from 0 to 8.
        const int nodes = tables.scienceLvInfo.at(++tier).size();
        return ScienceTierRow{readReference(row["kinglv"], tables.kingLv), readCount(row["civilization"]),
                              readBetween(row["openNum"], 0, nodes)};
    });
}

}  // namespace

void loadProgressTables(const TableFiles& files, Tables& tables) {
    loadAchievements(files.open("achievements"), tables);
    loadScience(files.open("science"), tables);
}

}  // namespace palace
