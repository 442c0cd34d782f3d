/*
 * Loads the campaign's progress and the harbour's docks from server replies, and compares a part
 * of each between client and server. Each load replaces what the state held before.
 */
#include "core/handlers/expedition_handlers.h"

#include "base/row_reader.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {
namespace {

/// Chapters and counters that the server leaves out are zeros.
std::vector<StrongholdCounts> readStrongholdCounts(const Tables& tables, const JsonReader& list) {
    auto chapters = list.map([](const JsonReader& counts) { return counts.integers(); });
    // Only ever lengthens the list: 3 chapters in the reply and 10 in the tables give 10, while 12
    // in the reply stay 12. It comes before the loop, which then fills the added, still empty
    // chapters with zeros.
    chapters.resize(std::max(chapters.size(), static_cast<std::size_t>(tables.chapterCount)));
    for (StrongholdCounts& counts : chapters) counts.resize(std::max(counts.size(), strongholdCountsPerChapter));
    return chapters;
}

}  // namespace

void loadCampaign(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    RowReader schedule{reply["FightSchedule"]};
    // The chapter is the first cell and the stronghold the second; the initialisers run in that
    // order.
    state.script = CampaignProgress{.chapter = schedule.integer(), .stronghold = schedule.integer()};
    state.strongholdCount = readStrongholdCounts(context.tables, reply["FightTimes"]);
    state.scriptJY = reply["EliteSchedule"].integers();
    state.strongholdCountJY = readStrongholdCounts(context.tables, reply["EliteTimes"]);
}

void loadCampaignCrowds(const LoadContext&, const JsonReader& reply, PlayerState& state) {
    state.fightPlanCount = reply["FightPlanCount"].integers();
}

void loadHarbor(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    state.dockList.clear();
    for (const JsonReader& json : reply["DockList"].elements()) {
        RowReader row{json};
        // The sailing time, the sea and the dock's id come in this order, and a row may end early.
        // The id is last, so the others are read before it is known whether the row counts.
        const auto sailed = row.nextIfAny();
        const int sea = row.integerOr(0);
        const auto dockId = row.nextIfAny();
        // Without an id there is no key to store the dock under.
        if (!dockId) continue;
        state.dockList[dockId->integer()] = {
            .goSeaTime = sailed ? readTimeOrNever(context.calendar, *sailed) : 0,
            .seaNum = sea,
        };
    }
    state.goToSeaTimes = reply["GoToSeaTimes"].integers();
    state.maxTimes = reply["MaxTimes"].integers();
}

void compareCampaign(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    found.compare("campaign", client.script, server.script);
}

// Only the sea of each dock is compared, not its sailing time.
void compareHarbor(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    found.compareOwned("dock", client.dockList, server.dockList, [](const Dock& dock) { return dock.seaNum; });
}

}  // namespace palace
