/*
 * Turns an opponent's minister row from a reply into the inputs that the battle set-up needs, and
 * finds a minister by uid. Fields are taken strictly in the order of the row, so each read must
 * stay where it is.
 */
#include "rules/battle/rival.h"

#include <algorithm>

#include "base/row_reader.h"
#include "rules/state/wire_rows.h"

namespace palace::battle {
namespace {

Goods readGear(const JsonReader& json) {
    RowReader row{json};
    return {
        .id = row.integerOr(0), .level = row.integerOr(1), .sagecraft = readSagecraft(listOrEmpty(row.nextIfAny()))};
}

/// A slot whose uid has no row is skipped.
std::vector<Strategy> readStrategies(RowReader& minister) {
    const JsonReader slots = minister.next();
    const JsonReader rows = minister.next();
    std::vector<Strategy> worn;
    for (const JsonReader& uid : slots.elements()) {
        // A uid of 0 or less marks no strategy, so the result can be shorter than the list of
        // slots.
        if (uid.amount() <= 0) continue;
        for (const JsonReader& json : rows.elements()) {
            RowReader row{json};
            // Reading the uid moves the cursor on, which leaves id and level for the next line.
            if (row.amount() != uid.amount()) continue;
            worn.push_back({.id = row.integer(), .level = row.integer()});
            break;
        }
    }
    return worn;
}

void readGem(const JsonReader& json, RivalMinister& minister) {
    RowReader row{json};
    minister.gemImage = row.integerOr(0);
    minister.gemLevel = row.integerOr(0);
    minister.stats.majorAtt = listOrEmpty(row.nextIfAny()).map(readGemEffect);
    minister.stats.additiveAtt = listOrEmpty(row.nextIfAny()).map(readGemEffect);
}

}  // namespace

const RivalMinister* Rival::minister(LineupSlot uid) const {
    if (!uid) return nullptr;
    const auto found = std::ranges::find(ministers, *uid, &RivalMinister::uid);
    // Points into `ministers`, so it holds only while that list is left unchanged.
    return found == ministers.end() ? nullptr : &*found;
}

RivalMinister readRivalMinisterRow(const Tables& tables, const JsonReader& json) {
    RowReader row{json};
    RivalMinister minister{.uid = readKey<MinisterKey>(row.next())};
    MinisterStatInput& stats = minister.stats;
    stats.ministerid = readConfigId(tables.minister, row.next());
    stats.lv = row.integer();
    stats.breakThroughLv = row.integer();
    minister.skill = row.integer();
    stats.position = row.integer();
    // Takes one field for each element of the array, as the foster loop below does; another array
    // size would shift all later fields.
    for (Goods& piece : stats.equipment) piece = readGear(row.next());
    stats.strategyList = readStrategies(row);
    for (double& add : stats.fosterAddAtt) add = row.number();
    stats.breakStarLevel = row.integer();
    minister.guanzhiNum = row.integer();
    readGem(listOrEmpty(row.nextIfAny()), minister);
    return minister;
}

}  // namespace palace::battle
