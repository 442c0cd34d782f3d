/*
 * Loads and refreshes the duel rivals, and pays for a challenge before starting its fight. The
 * requests go through `send`, and both ways of getting rivals share `storeRivals`, which replaces
 * the duels' store. A challenge names its rival by index, and `fight` looks that index up only
 * once the request has succeeded.
 */
#include "screens/activity/duels/duel_actions.h"

#include <memory>

#include "core/game.h"
#include "core/net/steps.h"
#include "rules/events/duels.h"
#include "screens/fightScene/battle/duel_fight.h"

namespace palace::activity {

namespace {

void send(Game& game, std::string_view code, const Form& fields, ReadReply steps, std::function<void()> onEnded = {}) {
    game.dataNetMod.networkRequest({.data = command(game, code, fields),
                                    .openLoading = Veil::UntilReply,
                                    .funcCallBack = std::move(steps),
                                    .onEnded = std::move(onEnded)});
}

ReadReply storeRivals(Game& game, Then<> then) {
    return steps(
        [&game](const Reply& reply) {
            // A copy, so the live store stays as it was until the reply has been read in full.
            fightScene::DuelStore store = fightScene::duelStore(game);
            store.setEnemyData(game.gSetting, reply);
            return store;
        },
        [&game](fightScene::DuelStore store) { fightScene::duelStore(game) = std::move(store); }, std::move(then));
}

/// Fights the rival, unless the list has changed under the request.
void fight(Game& game, std::size_t index) {
    const auto& rivals = fightScene::duelStore(game).opponents();
    // With three rivals, index 3 starts nothing.
    if (index < rivals.size()) fightScene::startDuelFight(game, rivals[index]);
}

}  // namespace

void loadRivals(Game& game, Then<> then) {
    // Here `then` runs before `loadRivals` returns, so the caller must be ready for it at the time
    // of the call.
    if (fightScene::duelStore(game).isEnemyExist()) return then();
    send(game, "16001", {{"Silver", 0}}, storeRivals(game, std::move(then)));
}

void refreshRivals(Game& game, Then<> then) {
    // Shared, because the success callback sets the flag and the ending callback reads it;
    // captured by value, each would have its own.
    const auto confirmed = std::make_shared<bool>(false);
    game.rt.data.king.silver -= duelRefreshSilver;
    send(game, "16001", {{"Silver", duelRefreshSilver}},
         storeRivals(game,
                     [confirmed, then = std::move(then)] {
                         *confirmed = true;
                         if (then) then();
                     }),
         [&game, confirmed] {
             // Gives back exactly what was taken above, unless the new rivals were stored.
             if (!*confirmed) game.rt.data.king.silver += duelRefreshSilver;
         });
}

void challengeRival(Game& game, std::size_t index) {
    send(game, "16002", {},
         steps(
             nothingToRead, [&game] { fightScene::duelStore(game).decreaseTimes(); },
             [&game, index] { fight(game, index); }));
}

void challengeWithFlag(Game& game, std::size_t index) {
    send(game, "16004", {{"GoodsType", item::warFlag}, {"GoodsNum", 1}},
         steps(
             nothingToRead, [&game] { game.rt.data.treasure.take(item::warFlag, 1); },
             [&game, index] {
                 // Sent only after the flag has been spent. Unlike `challengeRival`, it leaves the
                 // day's count alone, since the flag paid for this challenge.
                 send(game, "16002", {}, steps(nothingToRead, nothingToApply, [&game, index] { fight(game, index); }));
             }));
}

}  // namespace palace::activity
