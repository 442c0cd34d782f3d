/*
 * Loads the ministers, their lineups and the affairs from replies, and compares ministers and
 * lineups between two states. readMinisterRow consumes one positional row, so its statements must
 * stay in the order of the columns. loadMinisters rebuilds the owned ministers from those rows and
 * notes the key of the main one on the way.
 */
#include "core/handlers/minister_handlers.h"

#include "base/row_reader.h"
#include "rules/rounding.h"
#include "rules/state/player_state.h"
#include "rules/state/wire_rows.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

/// Slots that the list does not reach stay empty.
template <class OwnedKey, std::size_t Count>
void readSlots(const JsonReader& list, std::array<std::optional<OwnedKey>, Count>& slots) {
    RowReader row{list};
    for (auto& slot : slots) slot = readSlot<OwnedKey>(row.nextIfAny());
}

/// Values that the list does not reach are 0.
template <std::size_t Count>
void readValues(const JsonReader& list, std::array<double, Count>& values) {
    std::vector<double> numbers = list.numbers();
    // Brings the list to exactly Count numbers, so the copy can neither overrun the array nor
    // leave old values at its end.
    numbers.resize(Count);
    std::ranges::copy(numbers, values.begin());
}

}  // namespace

std::pair<MinisterKey, Minister> readMinisterRow(const Tables& tables, const JsonReader& json) {
    RowReader row{json};
    const auto key = readKey<MinisterKey>(row.next());
    Minister minister;
    minister.id = readConfigId(tables.minister, row.next());
    // Comes from the table and uses up no column, but needs the id read just before.
    minister.starLevel = tables.minister.at(minister.id).starLevel;
    minister.skill = row.integer();
    minister.lv = row.integer();
    minister.experience = row.amount();
    readValues(row.next(), minister.att.values);
    // Each goods slot is a column of the row itself, whereas the strategy slots share one nested
    // list in a single column.
    for (auto& slot : minister.goods) slot = readSlot<GoodsKey>(row.next());
    readSlots(row.next(), minister.strategy);
    minister.breakThroughLv = row.integer();
    // The row may carry a fraction, which is dropped: 12.7 is kept as 12.
    minister.exploitCount = floorToAmount(row.number());
    minister.exploit = floorToAmount(row.number());
    minister.openPositions = row.next().integers();
    minister.position = row.integer();
    minister.fosterTimes = row.integer();
    readValues(row.next(), minister.fosterAddAtt);
    // The last two columns may be missing; the level is then 0 and the gem slot empty.
    minister.breakStarLevel = row.integerOr(0);
    minister.gem = readSlot<GemKey>(row.nextIfAny());
    return {key, std::move(minister)};
}

void loadMinisters(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    state.userMinister.clear();
    // Reset first, so that no key from the previous list remains when the new one has no main
    // minister.
    state.mainMinisterId.reset();
    for (const JsonReader& row : reply["MinisterList"].elements()) {
        auto [key, minister] = readMinisterRow(context.tables, row);
        if (minister.id == mainMinisterConfigId) state.mainMinisterId = key;
        state.userMinister[key] = std::move(minister);
    }
    state.fosterMax = reply.integer("MinisterMaxTrainTimes");
    readSlots(reply["MinisterLineup"], state.ministerBattleArray);
    // A reply without this list empties every reinforcement slot, since the slots are all
    // rewritten.
    readSlots(listOrEmpty(reply.find("ReinforcementLineup")), state.reinforcements);
}

void loadAffairs(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    const auto readQueue = [&](const JsonReader& json) {
        RowReader row{json};
        return AffairQueue{
            .affairId = row.integer(),
            .minister = readSlot<MinisterKey>(row.next()),
            .startTime = readTimeOrNever(context.calendar, row.next()),
        };
    };
    // Replaces the block as a whole, with one queue for each row of Government, in the same order.
    state.zhengwu = {
        .times = reply.integer("Times"),
        .maxTimes = reply.integer("MaxTimes"),
        .government = reply["Government"].map(readQueue),
    };
}

namespace {

/// No award carries a minister's stored attributes, and no screen reads them: they are worked out from the level.
Minister comparable(Minister minister) {
    minister.att = {};
    return minister;
}

}  // namespace

void compareMinisters(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    // Both sides pass through comparable, so ministers that differ only in their stored attributes
    // count as equal.
    found.compareOwned("minister", client.userMinister, server.userMinister, comparable);
    found.compare("lineup", client.ministerBattleArray, server.ministerBattleArray);
    found.compare("reinforcements", client.reinforcements, server.reinforcements);
}

}  // namespace palace
