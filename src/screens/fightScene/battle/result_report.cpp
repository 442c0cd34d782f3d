/*
 * Reports a fight's result and makes sure that the player gets an outcome: accepted, refused, or
 * lost with an offer to retry. The callbacks of one request share `isAnswered`, and `onEnded`
 * reads it to tell a lost report from a settled one.
 */
#include "screens/fightScene/battle/result_report.h"

#include <memory>

#include "core/game.h"
#include "screens/fightScene/battle/retry_box.h"
#include "screens/fightScene/battle/texts.h"
#include "ui/boxes/toast.h"

namespace palace::fightScene {

void sendResultReport(Game& game, Group& view, const ResultReport& report) {
    const auto isAnswered = std::make_shared<bool>(false);
    const auto leave = view.whileShown(report.leave);
    // Copies the report, as the retry can run long after the caller's reference has gone.
    const auto retry = [&game, &view, report] { sendResultReport(game, view, report); };
    game.dataNetMod.networkRequest({
        .data = report.data,
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            [isAnswered, onAccepted = report.onAccepted](const Reply& reply) {
                Confirmed confirmed = onAccepted(reply);
                // The flag is set only when the reply is applied, so one that `onAccepted` fails
                // to read still counts as lost. The wrapped `apply` may be empty.
                confirmed.apply = [isAnswered, apply = std::move(confirmed.apply)] {
                    *isAnswered = true;
                    if (apply) apply();
                };
                return confirmed;
            },
        .failureListener =
            [&game, isAnswered, leave](const Reply& reply) {
                prompt(game, reply.textOr("Message", game.gString[battle_texts::reportRefused]));
                *isAnswered = true;
                leave();
            },
        .aloneAlert = true,
        .onEnded = view.whileShown([&game, &view, isAnswered, retry, leave] {
            if (!*isAnswered) showRetryBox(game, view, {.retry = retry, .giveUp = leave});
        }),
    });
}

void playCourtMusic(Game& game) {
    game.gMusic.stopAll();
    game.gMusic.loop(Sound::diligence);
}

}  // namespace palace::fightScene
