/*
 * Sends the arena's requests and applies their replies to the game. Each request gives `steps`
 * three functions: the first reads the reply into a value, the second changes the stored state,
 * and the third carries on with the fight or the caller's `then`. The reading steps change
 * nothing, so state moves only once the reply has been understood. Points live both in
 * `ArenaStore` and in the rank record, and `keepPoints` writes the two together.
 */
#include "screens/warriorScene/arena_actions.h"

#include "core/game.h"
#include "screens/fightScene/battle/arena_fight.h"
#include "ui/scenes/battle_scenes.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::arena {

namespace {

/// The arena's points are those of the player's rank record.
void keepPoints(Game& game, Amount points) {
    game.state<ArenaStore>().setCurJ(points);
    game.rt.data.rank.arenaPoints = points;
}

// A free challenge names only the target. A paid one adds what is spent and how much, so one paid
// with the item sends that item's id and 1.
Form challengeFields(const ArenaEntry& target, Payment payment, Amount price) {
    if (payment == Payment::FreeChallenge) return {{"OpponentID", target.opponentId}, {"IsPlayer", target.isPlayer}};
    return {{"OpponentID", target.opponentId},
            {"IsPlayer", target.isPlayer},
            {"GoodsType", payment == Payment::Gold ? payWithGold : item::arenaChallenge},
            {"GoodsNum", price}};
}

// The rank to win is worked out from the stored ranking before the fight: at rank 50, beating rank
// 42 gives 42, and beating rank 60 leaves 50. The fight gets `readRanking` so that its report's
// reply can replace the ranking.
void enterFight(Game& game, const ArenaEntry& target, const Opponent& opponent) {
    fightScene::startArenaFight(game,
                                ArenaChallenge{
                                    .rival = opponent.rival,
                                    .opponentId = target.opponentId,
                                    .isPlayer = target.isPlayer,
                                    .name = opponent.info.name,
                                    .level = opponent.info.level,
                                    .rankOnWin = game.state<ArenaStore>().getPaiweiViewInfo().getTiaozhanRank(target),
                                    .setPaiwei = [&game](const Reply& reply) { return readRanking(game, reply); },
                                });
}

}  // namespace

std::function<void()> readRanking(Game& game, const Reply& reply) {
    // The reply is read here, while the lambda is being made, and only the result goes into it.
    // Calling the lambda replaces the whole ranking and copies its score to the rank record.
    return [&game, ranking = readPaiwei(game.gSetting, reply)] {
        game.state<ArenaStore>().setPaiwei(ranking);
        keepPoints(game, ranking.score);
    };
}

std::optional<Amount> extraChallengePrice(const Game& game) {
    return game.rt.data.priceOf(item::arenaChallenge);
}

void sendChallenge(Game& game, const ArenaEntry& target, Payment payment) {
    // One item pays for one challenge, so the amount is 1 unless gold is used. For a free
    // challenge the 1 goes unused.
    const Amount price = payment == Payment::Gold ? extraChallengePrice(game).value_or(0) : 1;
    game.dataNetMod.networkRequest({
        .data = command(game, "24010", challengeFields(target, payment, price)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readOpponent(game.gSetting, reply["Opponent"]); },
                              [&game, payment, price](const Opponent& opponent) {
                                  // The payment leaves the player's own data only after the
                                  // opponent has been read; a free challenge matches neither line.
                                  // The opponent is returned because the next step needs it.
                                  if (payment == Payment::Item) game.rt.data.treasure.take(item::arenaChallenge, price);
                                  if (payment == Payment::Gold) game.rt.data.cost.gold -= price;
                                  return opponent;
                              },
                              [&game, target](const Opponent& opponent) { enterFight(game, target, opponent); }),
    });
}

void viewLineup(Game& game, const ArenaEntry& entry, Then<std::shared_ptr<const OtherLineup>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "24011", {{"OpponentID", entry.opponentId}, {"IsPlayer", entry.isPlayer}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game](const Reply& reply) {
                return std::make_shared<const OtherLineup>(
                    lineupOf(game.gSetting, readOpponent(game.gSetting, reply["Opponent"])));
            },
            nothingToApply, std::move(then)),
    });
}

void refreshPoints(Game& game, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "24002"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([](const Reply& reply) { return reply.amount("Score"); },
                              [&game](Amount points) { keepPoints(game, points); }, then),
    });
}

void loadOffers(Game& game, Then<Offers> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "24007"),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            steps([&game](const Reply& reply) { return readOffers(game.gSetting, reply); }, nothingToApply, then),
    });
}

void sendExchange(Game& game, const Offer& offer, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "24006", {{"ExchangeID", offer.id}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, offer] {
                // Here `condition` is a price: 1200 points less an offer of 300 leaves 900. The
                // balance is taken when the reply arrives, so changes made while waiting count.
                keepPoints(game, game.state<ArenaStore>().getCurJ() - offer.condition);
                game.rt.data.treasure.add(offer.award.id, offer.award.count);
            },
            then),
    });
}

// For a rank award `condition` is a rank and not a price, so the points stay as they are.
void claimRankAward(Game& game, const Offer& award, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "24008", {{"AwardID", award.id}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead, [&game, award] { game.rt.data.treasure.add(award.award.id, award.award.count); }, then),
    });
}

void loadReports(Game& game, Then<std::vector<Report>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "24009"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(readReports, nothingToApply, then),
    });
}

}  // namespace palace::arena
