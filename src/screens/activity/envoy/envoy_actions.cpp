#include "screens/activity/envoy/envoy_actions.h"

#include <memory>

#include "core/game.h"
#include "core/net/steps.h"
#include "core/save_award.h"

namespace palace::activity {
namespace {

/// Counts off the visit just made, a free one while any is left, so that the counts hold before the view loads them
/// anew. Once the free ones are gone, the next visit is the first paid one, which is confirmed first; its price is
/// the server's to name on the next load.
void bookVisit(SeaEnvoy& envoy) {
    if (envoy.freeResidueTimes > 0) {
        --envoy.freeResidueTimes;
        envoy.isFirstCost = envoy.freeResidueTimes == 0 && envoy.costResidueTimes > 0;
    } else if (envoy.costResidueTimes > 0) {
        --envoy.costResidueTimes;
        envoy.isFirstCost = false;
    }
}

}  // namespace

void loadEnvoy(Game& game, Then<> then) {
    // The load handler keeps the reply.
    game.dataNetMod.networkRequest({.data = command(game, "23001"),
                                    .openLoading = Veil::UntilReply,
                                    .funcCallBack = steps(nothingToRead, nothingToApply, std::move(then))});
}

void makeVisit(Game& game, int activityId, Then<std::vector<AwardCard>> then, std::function<void()> onFailed) {
    struct Visit {
        std::vector<AwardRow> awards;
        Amount gold;
    };
    const auto confirmed = std::make_shared<bool>(false);
    game.dataNetMod.networkRequest({
        .data = command(game, "23004", {{"ActivityID", activityId}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game](const Reply& reply) {
                return Visit{readAwardData(game, reply.find("GameObject")), reply.amount("Gold")};
            },
            [&game](const Visit& visit) {
                auto cards = saveAwardData(game, visit.awards);
                game.rt.data.cost.gold = visit.gold;
                bookVisit(game.rt.data.actHarbor);
                return cards;
            },
            [confirmed, then = std::move(then)](const std::vector<AwardCard>& cards) {
                *confirmed = true;
                then(cards);
            }),
        .onEnded =
            [confirmed, onFailed = std::move(onFailed)] {
                if (!*confirmed) onFailed();
            },
    });
}

}  // namespace palace::activity
