/*
 * Reads the campaign's chapters, strongholds, drops and enemy lineups from JSON into typed rows,
 * checking them on the way. Each level of the file has its own reader, called by the one above it.
 * The other tables must be loaded first, the battle tables included, because ids, king levels and
 * the number of chapters are checked against them.
 */
#include "rules/campaign/campaign_tables.h"

#include "rules/battle/battle_tables.h"
#include "rules/state/expeditions.h"
#include "rules/tables/table_reader.h"
#include "rules/tables/tables.h"

namespace palace::campaign {
namespace {

std::vector<Drop> readDrops(const JsonReader& row, const Tables& tables) {
    std::vector<Drop> drops;
    const auto append = [&](std::string_view list, AwardType type, const auto& table) {
        for (const auto& entry : row[list].map([](const JsonReader& pair) { return readTuple(pair, 2); })) {
            // Each entry is a pair of an id, looked up in the table of its own list, and a chance
            // from 0 to 100.
            drops.push_back({type, readReference(entry.front(), table), readBetween(entry.back(), 0, 100)});
        }
    };
    append("beauty", AwardType::Beauty, tables.beauty);
    append("equip", AwardType::Goods, tables.goods);
    append("prop", AwardType::Item, tables.treasure);
    return drops;
}

/// Six pairs of an enemy and its level, where enemy 0 leaves the slot empty.
battle::NpcLineup readLineup(const JsonReader& list, const Tables& tables) {
    // The number of known enemies is the upper bound for an enemy's id; the lower bound is 0, so
    // that an empty slot passes.
    const int enemies = tables.get<battle::BattleTables>().ministerNPC.size();
    battle::NpcLineup lineup;
    std::ranges::transform(readTuple(list, static_cast<int>(lineup.size())), lineup.begin(), [&](const auto& slot) {
        const auto pair = readTuple(slot, 2);
        return battle::NpcEntry{readBetween(pair.front(), 0, enemies), readCount(pair.back())};
    });
    return lineup;
}

StrongholdRow readStronghold(const JsonReader& row, const Tables& tables) {
    const auto reward = readTuple(row["rewardAdd"], 2);
    return {
        .name = readText(row["name"]),
        .text = readLines(row["text"]),
        .kingLv = readReference(row["kingLv"], tables.kingLv),
        .flagNum = readEnum(row["flagNum"], StrongholdKind::Outpost, StrongholdKind::Lair),
        .count = readCount(row["count"]),
        .rewardAdd = {readAmount(reward.front()), readAmount(reward.back())},
        .drops = readDrops(row, tables),
        .ministerids = readLineup(row["ministerids"], tables),
    };
}

ChapterRow readChapter(const JsonReader& row, const Tables& tables) {
    // Local to the call, so numbering starts again at 0 in each chapter.
    std::size_t counters = 0;
    const auto readCounted = [&](const JsonReader& each) {
        StrongholdRow stronghold = readStronghold(each, tables);
        // Outposts take no number: in a chapter of outpost, fort, outpost, lair, the fort gets 0
        // and the lair 1. Saved fight counts are found by these numbers, so reordering limited
        // rows would shift them.
        if (stronghold.flagNum != StrongholdKind::Outpost) stronghold.fireTimesIndex = counters++;
        if (counters > strongholdCountsPerChapter) each.fail("is one limited stronghold too many for its chapter");
        return stronghold;
    };
    return {
        .name = readText(row["name"]),
        .imgId = readPositive(row["imgId"]),
        .text = readLines(row["text"]),
        .stronghold = readTable(row["stronghold"], readCounted),
    };
}

}  // namespace

CampaignTables readCampaignTables(const JsonReader& file, const Tables& tables) {
    const auto chapter = [&](const JsonReader& row) { return readChapter(row, tables); };
    return {
        .script = readTable(file["script"], tables.chapterCount, chapter),
        .scriptJY = readTable(file["scriptJY"], tables.chapterCount, chapter),
        .scriptEnergy = readPositive(file["scriptEnergy"]),
        .scriptEnergyJY = readPositive(file["scriptEnergyJY"]),
    };
}

}  // namespace palace::campaign
