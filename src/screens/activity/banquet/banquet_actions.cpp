/*
 * Sends the banquet request and writes the reply's stamina and time into the player state. The
 * reply is first read into a `Held`, and a separate step applies it, so the code that parses
 * changes no state.
 */
#include "screens/activity/banquet/banquet_actions.h"

#include "core/game.h"
#include "core/handlers/load_context.h"
#include "core/net/steps.h"

namespace palace::activity {

void holdBanquet(Game& game, Then<> then) {
    struct Held {
        int stamina;
        Seconds at;
    };
    game.dataNetMod.networkRequest({
        .data = command(game, "17002"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game](const Reply& reply) {
                return Held{reply.integer("Power"), readTime(game.platform.calendar(), reply["LastTime"])};
            },
            [&game](const Held& held) {
                PlayerState& player = game.rt.data;
                player.king.stamina = held.stamina;
                // Both fields hold the same moment, as seconds and as a calendar date, and must
                // change together.
                player.banquet.LastTimeNum = held.at;
                player.banquet.LastDate = game.platform.calendar().toDateTime(held.at);
            },
            std::move(then)),
    });
}

}  // namespace palace::activity
