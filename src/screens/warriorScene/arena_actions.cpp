#include "screens/warriorScene/arena_actions.h"

#include "core/net/send_command.h"
#include "screens/fightScene/battle/arena_fight.h"
#include "ui/router/router.h"
#include "ui/scenes/battle_scenes.h"
#include "ui/scenes/fight_scenes.h"
#include "ui/scenes/hanlin_scenes.h"
#include "ui/view.h"

namespace palace::arena {

namespace {

/// The arena's points are those of the player's rank record.
void keepPoints(Game& game, Amount points) {
    game.state<ArenaStore>().setCurJ(points);
    game.rt.data.rank.arenaPoints = points;
}

Form challengeFields(const ArenaEntry& target, Payment payment, Amount price) {
    if (payment == Payment::FreeChallenge) return {{"OpponentID", target.opponentId}, {"IsPlayer", target.isPlayer}};
    return {{"OpponentID", target.opponentId},
            {"IsPlayer", target.isPlayer},
            {"GoodsType", payment == Payment::Gold ? payWithGold : item::arenaChallenge},
            {"GoodsNum", price}};
}

void enterFight(Game& game, const ArenaEntry& target, const Opponent& opponent) {
    fightScene::startArenaFight(game,
                                ArenaChallenge{
                                    .rival = opponent.rival,
                                    .opponentId = target.opponentId,
                                    .isPlayer = target.isPlayer,
                                    .name = opponent.info.name,
                                    .level = opponent.info.level,
                                    .rankOnWin = game.state<ArenaStore>().getPaiweiViewInfo().getTiaozhanRank(target),
                                    .setPaiwei = [&game](const Reply& reply) { keepRanking(game, reply); },
                                });
}

}  // namespace

void keepRanking(Game& game, const Reply& reply) {
    ArenaStore& store = game.state<ArenaStore>();
    store.setPaiwei(game.gSetting, reply);
    keepPoints(game, store.getCurJ());
}

std::optional<Amount> extraChallengePrice(const Game& game) {
    return game.rt.data.priceOf(item::arenaChallenge);
}

void sendChallenge(Game& game, const ArenaEntry& target, Payment payment) {
    const Amount price = payment == Payment::Gold ? extraChallengePrice(game).value_or(0) : 1;
    sendCommand(game, "24010", challengeFields(target, payment, price),
                [&game, target, payment, price](const Reply& reply) {
                    const Opponent opponent = readOpponent(game.gSetting, reply["Opponent"]);
                    if (payment == Payment::Item) game.rt.data.treasure.take(item::arenaChallenge, price);
                    if (payment == Payment::Gold) game.rt.data.cost.gold -= price;
                    enterFight(game, target, opponent);
                });
}

void viewLineup(Game& game, const ArenaEntry& entry, Then<> then) {
    sendCommand(game, "24011", {{"OpponentID", entry.opponentId}, {"IsPlayer", entry.isPlayer}},
                [&game, then](const Reply& reply) {
                    const Opponent opponent = readOpponent(game.gSetting, reply["Opponent"]);
                    goInto(game, way::roster,
                           {.other = std::make_shared<const OtherLineup>(lineupOf(game.gSetting, opponent)),
                            .backListener = [&game] { gotoScene(game, scene::arena); }});
                    then();
                });
}

void refreshPoints(Game& game, Then<> then) {
    sendCommand(game, "24002", {}, [&game, then](const Reply& reply) {
        keepPoints(game, reply.amount("Score"));
        then();
    });
}

void loadOffers(Game& game, Then<Offers> then) {
    sendCommand(game, "24007", {}, [&game, then](const Reply& reply) { then(readOffers(game.gSetting, reply)); });
}

void sendExchange(Game& game, const Offer& offer, Then<> then) {
    sendCommand(game, "24006", {{"ExchangeID", offer.id}}, [&game, offer, then](const Reply&) {
        keepPoints(game, game.state<ArenaStore>().getCurJ() - offer.condition);
        game.rt.data.treasure.add(offer.award.id, offer.award.count);
        then();
    });
}

void claimRankAward(Game& game, const Offer& award, Then<> then) {
    sendCommand(game, "24008", {{"AwardID", award.id}}, [&game, award, then](const Reply&) {
        game.rt.data.treasure.add(award.award.id, award.award.count);
        then();
    });
}

void loadReports(Game& game, Then<std::vector<Report>> then) {
    sendCommand(game, "24009", {}, [then](const Reply& reply) { then(readReports(reply)); });
}

}  // namespace palace::arena
