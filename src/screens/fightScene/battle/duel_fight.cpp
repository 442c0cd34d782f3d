/*
 * Carries a strategy duel from the battle scene to its reported result. startDuelFight opens the
 * battle against the opponent's rival, and once it is finished reportDuel sends the outcome to the
 * server. The accepted reply is read into a copy of the duel store, then applied to the live store
 * and the player, and then shown on a panel that leads back to the activities scene.
 */
#include "screens/fightScene/battle/duel_fight.h"

#include <algorithm>

#include "screens/fightScene/battle/result_panel.h"
#include "screens/fightScene/battle/result_report.h"
#include "ui/scenes/social_scenes.h"

namespace palace::fightScene {

namespace {

struct DuelSpoils {
    int piece = 0;  ///< the item won
    Amount silverLost = 0;
    Amount credits = 0;
};

struct DuelReply {
    DuelSpoils spoils;
    DuelStore store;
};

// Reads everything before anything is applied. If setEnemyData throws, only this copy of the store
// is lost, and the live store and the player's silver stay as they were.
DuelReply readDuelReply(Game& game, const Reply& reply) {
    DuelReply read{{reply.integer("Piece"), reply.amount("Silver"), reply.amount("Credits")}, duelStore(game)};
    read.store.setEnemyData(game.gSetting, reply);
    return read;
}

DuelSpoils applyDuelReply(Game& game, DuelReply read) {
    const DuelSpoils& spoils = read.spoils;
    duelStore(game) = std::move(read.store);
    PlayerState& player = game.rt.data;
    if (spoils.piece > 0) player.treasure.add(spoils.piece, 1);
    // The loss is capped by the silver in hand: with 300 left, a loss of 500 takes 300. The inner
    // max keeps the upper bound of the clamp from falling below 0, which std::clamp does not
    // allow.
    player.king.silver -= std::clamp<Amount>(spoils.silverLost, 0, std::max<Amount>(player.king.silver, 0));
    player.rank.arenaPoints += std::max<Amount>(spoils.credits, 0);
    return spoils;
}

void reportDuel(Game& game, const DuelOpponent& opponent, const FinishedFight& fight) {
    const Matchup matchup = matchupOf(game, fight, opponent.name, opponent.level);
    const auto leave = [&game] {
        gotoScene(game, scene::activities, {.opens = Activity::StrategyDuel});
        playCourtMusic(game);
    };
    const auto showPanel = fight.view.whileShown([&game, &view = fight.view, matchup, leave](DuelSpoils spoils) {
        view.add<ResultPanel>(game, matchup, leave)->showDuelResult(spoils.credits, spoils.piece);
    });
    const auto onAccepted = steps([&game](const Reply& reply) { return readDuelReply(game, reply); },
                                  [&game](DuelReply read) { return applyDuelReply(game, std::move(read)); }, showPanel);
    const Form fields{{"OpponentID", opponent.id}, {"Silver", fight.isWon() ? 0 : 1}};
    sendResultReport(game, fight.view, {command(game, "16003", fields), onAccepted, leave});
}

}  // namespace

DuelStore& duelStore(Game& game) {
    return game.rt.features.get<DuelStore>();
}

void startDuelFight(Game& game, const DuelOpponent& opponent) {
    // The opponent is captured by value, because the report runs long after this call has returned
    // and the caller may have passed a temporary.
    const auto report = [&game, opponent](const FinishedFight& fight) { reportDuel(game, opponent, fight); };
    gotoScene(game, scene::battle, {.encounter = {battle::Mode::StrategyDuel, opponent.rival}, .onFinished = report});
}

}  // namespace palace::fightScene
