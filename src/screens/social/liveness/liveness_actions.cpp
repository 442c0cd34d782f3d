/*
 * Sends the liveness feature's requests, one for the day's data and one to claim a chest. Replies
 * go through `steps`: read the fields, apply them to the game's state, then hand the result to the
 * caller's `then`.
 */
#include "screens/social/liveness/liveness_actions.h"

#include "core/game.h"

namespace palace::liveness {

void getData(Game& game, Then<> then) {
    // The load handler keeps the reply.
    game.dataNetMod.networkRequest({.data = command(game, "22001"),
                                    .openLoading = Veil::UntilReply,
                                    .funcCallBack = steps(nothingToRead, nothingToApply, then)});
}

void claimLivenessChest(Game& game, int chestId, Then<ChestAwards> then) {
    struct Claimed {
        Amount silver;
        Amount gold;
        ChestAwards added;
    };
    game.dataNetMod.networkRequest({
        .data = command(game, "22002", {{"LivenessID", chestId}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [](const Reply& reply) {
                return Claimed{reply.amount("CurSilver"),
                               reply.amount("CurGold"),
                               {reply.amount("AddSilver"), reply.amount("AddGold")}};
            },
            [&game](const Claimed& claimed) {
                // The reply's current totals replace the stored ones, so nothing is added up here.
                // The added amounts change no state; they are only returned for showing.
                game.rt.data.king.silver = claimed.silver;
                game.rt.data.cost.gold = claimed.gold;
                return claimed.added;
            },
            then),
    });
}

}  // namespace palace::liveness
