/*
 * Sends one minister's promotion to the server and, once the reply is in, repeats its effect on
 * the local state before the caller's continuation runs. Nothing is read from the reply, so the
 * new star comes from applyStarUp on the player's own data.
 */
#include "screens/hanlin/star/star_actions.h"

#include "base/json.h"
#include "core/game.h"
#include "rules/hanlin/star_up.h"

namespace palace::hanlin {

void promoteStar(Game& game, MinisterKey key, const Lineup& lineup, Then<> then) {
    const auto number = [](const LineupSlot& slot) { return slot.value_or(MinisterKey{}).value; };
    const Minister& minister = game.rt.data.userMinister.at(key);
    // Settles both the extra field and the command number, which have to agree.
    const bool byDuplicates = paysWithDuplicates(minister);

    Form fields{{"MinisterID", key},
                {"BattleArray", Json::listOf(lineup, number)},
                {"ReinforceMentLineup", Json::listOf(game.rt.data.reinforcements, number)}};
    if (byDuplicates) fields.set("CostExGrade", duplicatesNeeded(game.gSetting, minister));

    game.dataNetMod.networkRequest({
        .data = command(game, byDuplicates ? "3015" : "3016", fields),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, key, lineup] {
                // The minister may have left the state while the request ran; then nothing is
                // applied and `then` stays uncalled.
                if (!game.rt.data.userMinister.contains(key)) return false;
                applyStarUp(game.gSetting, game.rt.data, key);
                game.rt.data.ministerBattleArray = lineup;
                return true;
            },
            [then](bool isPromoted) {
                if (isPromoted) then();
            }),
    });
}

}  // namespace palace::hanlin
