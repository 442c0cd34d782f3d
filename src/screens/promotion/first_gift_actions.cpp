/*
 * Sends command 18005 and runs the reply through three steps: read the award rows, record the
 * claim and save the rows, then hand the cards to the caller.
 */
#include "screens/promotion/first_gift_actions.h"

#include "core/game.h"
#include "core/save_award.h"

namespace palace::promotion {

void claimFirstPayGift(Game& game, Then<std::vector<AwardCard>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "18005"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readAwardData(game, reply.find("GameObject")); },
                              [&game](const std::vector<AwardRow>& rows) {
                                  // A panel or group built after this step sees the gift as
                                  // claimed.
                                  game.rt.data.isFirstPay = false;
                                  game.rt.data.isGotFirstPayGift = true;
                                  return saveAwardData(game, rows);
                              },
                              std::move(then)),
    });
}

}  // namespace palace::promotion
