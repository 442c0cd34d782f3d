/*
 * Sends the commands for the rebate, the limited offers and the gift packs, and books their
 * results into the player's state. Each successful reply passes through steps: one function reads
 * it, the next applies what was read, and the caller's callback comes last, so a view that redraws
 * there sees the new state. Only buyLimitedOffer also handles refusals and lost replies itself.
 */
#include "screens/recharge/promotions/promotion_actions.h"

#include <algorithm>

#include "base/row_reader.h"
#include "core/game.h"
#include "core/save_award.h"
#include "ui/boxes/toast.h"

namespace palace::promotions {

namespace {

/// The server's answer to a purchase of an offer that it has replaced meanwhile.
constexpr int offersRefreshed = -99;

// The columns are read by position, one per call. Braced initializers are evaluated from left to
// right, so the order of these fields is the order of the columns and must not be changed. A
// missing or negative vip becomes 0.
promotion::GiftPack readGiftPack(const JsonReader& json) {
    RowReader row{json};
    return {.id = row.integer(),
            .name = row.textOr(""),
            .description = row.textOr(""),
            .price = row.amount(),
            .vip = std::max(row.integerOr(0), 0)};
}

}  // namespace

void claimRebateTier(Game& game, int tier, Then<std::vector<AwardCard>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "18006", {{"Level", tier}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readAwardData(game, reply.find("GameObject")); },
                              [&game, tier](const std::vector<AwardRow>& rows) {
                                  // The tier is noted as claimed on the local event, if there
                                  // still is one when the reply arrives, so that a tab drawn later
                                  // needs no new fetch to know of it.
                                  if (game.rt.data.recharge) game.rt.data.recharge->GotStatus.push_back(tier);
                                  return saveAwardData(game, rows);
                              },
                              std::move(then)),
    });
}

// The steps take nothing from the reply, so `then` gets no argument and its owner reads
// `timeLimit`.
void loadLimitedOffers(Game& game, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "21001"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(nothingToRead, nothingToApply, std::move(then)),
    });
}

void buyLimitedOffer(Game& game, std::size_t place, OfferOutcomes outcomes) {
    // A copy, not a reference: the reply comes later, when goodsList may have been filled anew and
    // this place may hold another offer. What is booked and returned is thus the offer that was
    // tapped.
    const LimitedOffer offer = game.rt.data.timeLimit.goodsList.at(place);
    // This command spells its session field with a small "d".
    const Form data{{"cmd", "21002"},
                    {"UCGuid", game.gConfigUser.data.UCGuid},
                    {"SessionId", game.rt.sessionID},
                    {"LimitedID", offer.id},
                    {"Pos", place}};
    game.dataNetMod.networkRequest({
        .data = data,
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, offer] {
                promotion::bookOffer(game.rt.data, offer);
                return offer.goods;
            },
            std::move(outcomes.bought)),
        .failureListener =
            [&game, refreshed = std::move(outcomes.refreshed)](const Reply& reply) {
                // A replaced offer goes to the caller without a prompt from here. A reply with no
                // Stat reads as 0 and so takes the refusal text below.
                if (reply.integerOr("Stat", 0) == offersRefreshed) return refreshed();
                prompt(game, refusalText(game, reply));
            },
        .listener = std::move(outcomes.lost),
        .aloneAlert = true,
    });
}

void loadGiftPacks(Game& game, Then<std::vector<promotion::GiftPack>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "31001"),
        .openLoading = Veil::Keep,
        .funcCallBack = steps(
            [](const Reply& reply) {
                // A reply without GiftPacks gives an empty list, so `then` still runs and the
                // caller can draw an empty tab.
                const auto packs = reply.find("GiftPacks");
                return packs ? packs->map(readGiftPack) : std::vector<promotion::GiftPack>{};
            },
            nothingToApply, std::move(then)),
    });
}

void buyGiftPack(Game& game, const promotion::GiftPack& pack, Then<std::vector<AwardCard>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "31003", {{"Type", pack.id}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game](const Reply& reply) {
                return std::pair{reply.amount("Gold"), readAwardData(game, reply.find("GameObject"))};
            },
            [&game](const std::pair<Amount, std::vector<AwardRow>>& read) {
                // Saving must come before the total is set. Say the player has 1000 gold and the
                // pack costs 300 and gives 50: the reply's total is 750, and it overwrites
                // whatever saving did to the gold. In the other order the 50 would be counted
                // twice, giving 800.
                std::vector<AwardCard> cards = saveAwardData(game, read.second);
                // The new total already holds whatever gold the pack gave.
                game.rt.data.cost.gold = read.first;
                return cards;
            },
            std::move(then)),
    });
}

}  // namespace palace::promotions
