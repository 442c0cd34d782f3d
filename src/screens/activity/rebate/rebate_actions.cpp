/*
 * Loads the consumer rebate into the game's shared ConsumerRebate state and exchanges its credits
 * for rewards. loadConsumerRebate has to finish first, because exchangeCredits takes the activity,
 * the offer and its price from that state. After a successful exchange the state is adjusted here
 * and not loaded again.
 */
#include "screens/activity/rebate/rebate_actions.h"

#include "base/row_reader.h"
#include "core/game.h"
#include "core/save_award.h"

namespace palace::activity {

namespace {

// The reader moves one field on with each call, so the order of these lines is the layout of the
// row and must not change.
RebateOffer readOffer(const JsonReader& json) {
    RowReader row{json};
    RebateOffer offer;
    offer.exchangeId = row.integer();
    offer.price = row.amount();
    offer.reward.type = static_cast<AwardType>(row.integer());
    offer.reward.id = row.integer();
    offer.reward.count = row.amount();
    offer.left = row.integer();
    offer.reward.name = row.textOr("");
    offer.reward.description = row.textOr("");
    return offer;
}

Seconds readTime(const Game& game, const JsonReader& text) {
    return game.platform.calendar().timeToNum(text.text()).value_or(0);
}

ConsumerRebate readRebate(const Game& game, const Reply& reply) {
    ConsumerRebate rebate;
    const auto list = reply.find("ExchangeList");
    // Without offers the other fields are not read, and the empty list is what the view takes as
    // "no offers".
    if (!list || list->size() == 0) return rebate;
    rebate.offers = list->map(readOffer);
    rebate.credits = reply.amount("CurCredits");
    const JsonReader content = reply["Content"];
    rebate.activityId = content.at(0).integer();
    rebate.start = readTime(game, content.at(1));
    rebate.end = readTime(game, content.at(2));
    return rebate;
}

}  // namespace

void loadConsumerRebate(Game& game, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "25001"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readRebate(game, reply); },
                              [&game](ConsumerRebate rebate) { game.state<ConsumerRebate>() = std::move(rebate); },
                              std::move(then)),
    });
}

void exchangeCredits(Game& game, std::size_t index, Then<std::vector<AwardCard>> then) {
    const ConsumerRebate& rebate = game.state<ConsumerRebate>();
    // `at` throws on an index outside the list, before anything is sent.
    const RebateOffer& offer = rebate.offers.at(index);
    game.dataNetMod.networkRequest({
        .data = command(game, "25003", {{"ActivityID", rebate.activityId}, {"ExchangeID", offer.exchangeId}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, index](const Reply& reply) {
                return std::pair{&game.state<ConsumerRebate>().offers.at(index),
                                 readAwardData(game, reply.find("GameObject"))};
            },
            [&game](const std::pair<RebateOffer*, std::vector<AwardRow>>& made) {
                auto& [exchanged, rows] = made;
                Amount& credits = game.state<ConsumerRebate>().credits;
                // Credits lower than the price stay as they are, so the balance cannot drop below
                // 0: 30 credits and a price of 20 leave 10.
                if (credits >= exchanged->price) credits -= exchanged->price;
                // The test for more than 0 also spares `unlimited`, which is -1 and must stay -1.
                if (exchanged->left > 0) --exchanged->left;
                return saveAwardData(game, rows);
            },
            std::move(then)),
    });
}

}  // namespace palace::activity
