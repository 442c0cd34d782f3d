/*
 * Reads the campaign's enemies and the reinforcement rounds from JSON into typed tables, with one
 * function for each kind of row.
 */
#include "rules/battle/battle_tables.h"

#include "rules/state/ministers.h"
#include "rules/tables/table_reader.h"
#include "rules/tables/tables.h"

namespace palace::battle {
namespace {

// The skill and talent ids are read against `ministerSkillNew` and `mTalents`, so those tables
// must be filled before this runs.
NpcRow readNpc(const JsonReader& row, const Tables& tables) {
    return {
        .name = readText(row["name"]),
        .imgId = readPositive(row["imgId"]),
        .starLevel = readStar(row["starLevel"]),
        .att = readAttributes(row["att"]),
        .attadd = readAttributes(row["attadd"]),
        .skill = readReference(row["skill"], tables.ministerSkillNew),
        .antiMagic = readPercent(row["antiMagic"]),
        .talentId = row["talentId"].map([&](const JsonReader& id) { return readReference(id, tables.mTalents); }),
    };
}

ReinforcementRow readReinforcement(const JsonReader& row) {
    return {row["round"].map(readPositive)};
}

}  // namespace

// The reinforcement count is taken from the `Reinforcements` type, so a change to its size carries
// over to this read.
BattleTables readBattleTables(const JsonReader& file, const Tables& tables) {
    return {
        .ministerNPC = readTable(file["ministerNPC"], [&](const JsonReader& row) { return readNpc(row, tables); }),
        .reinforcements = readTable(file["reinforcements"], std::tuple_size_v<Reinforcements>, readReinforcement),
    };
}

}  // namespace palace::battle
