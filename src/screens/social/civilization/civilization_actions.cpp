/*
 * Both actions work out the new list of lit counts on a copy, send it whole, and store it in the
 * player's data only in the step after the reply. Until then the player's points and levels stay
 * as they were.
 */
#include "screens/social/civilization/civilization_actions.h"

#include "base/json.h"
#include "core/game.h"
#include "rules/civilization/civilization.h"

namespace palace::civilization {

namespace {

/// The server keeps the whole list of lit counts as the client sends it.
void sendLevels(Game& game, int spent, const ScienceLevels& levels, ReadReply steps) {
    game.dataNetMod.networkRequest({
        .data = command(game, "26002", {{"Diplomacy", spent}, {"Science", Json::listOf(levels).dump()}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = std::move(steps),
    });
}

}  // namespace

void lighten_Civilization(Game& game, int tier, Then<int> then) {
    // Cost and levels are captured by value, so the step after the reply applies exactly what was
    // sent.
    const int cost = get_Need_Point(game.gSetting, tier);
    const ScienceLevels levels = withNodeLit(game.rt.data.scienceLv, tier);
    sendLevels(game, cost, levels,
               steps(
                   nothingToRead,
                   [&game, tier, cost, levels] {
                       PlayerState& player = game.rt.data;
                       player.scienceLv = levels;
                       player.king.diplomacy -= cost;
                       // Counted after the new levels are stored, so the node just lit is
                       // included.
                       return get_CurrentLv_CompleteNum(game.gSetting, player.scienceLv, tier);
                   },
                   then));
}

void upgrade_civilization(Game& game, Then<int> then) {
    const ScienceLevels levels = withTierOpened(game.rt.data.scienceLv);
    // Opening a tier spends no points.
    sendLevels(game, 0, levels,
               steps(
                   nothingToRead,
                   [&game, levels] {
                       game.rt.data.scienceLv = levels;
                       // The list has one count for each opened tier, so three entries mean that
                       // tier 3 is the newest.
                       return static_cast<int>(levels.size());
                   },
                   then));
}

}  // namespace palace::civilization
