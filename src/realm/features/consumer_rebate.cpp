/*
 * Lets a role swap the gold it spent this calendar month for rewards. No balance is stored: it is
 * the month's total in GoldSpent less the credits used in RebateRecord, so both the listing and an
 * exchange work it out afresh. Access to RebateRecord goes through recordOf, which drops last
 * month's figures before anyone reads them. An exchange makes all its checks first, then books the
 * cost and the count, and grants the reward last.
 */
#include <array>

#include <fmt/format.h>

#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

/// A reward that credits buy. The rebate runs for a calendar month, and its credits are the gold spent in it.
struct RebateOffer {
    int id;
    Amount price;
    AwardCard reward;
    int limit;  ///< -1 for none
};

// RebateRecord stores its counts under these ids, so giving an id to another offer would carry
// over the exchanges already made this month.
const std::array<RebateOffer, 6> offers{{
    {1, 100, {AwardType::Item, item::stamina, 2}, 5},
    {2, 300, {AwardType::Silver, 0, 30000}, -1},
    {3,
     500,
     {.type = AwardType::DynamicGift, .id = 8, .count = 1, .name = "返利禮盒", .description = "消費返利所得的禮盒"},
     1},
    {4, 800, {AwardType::BeautyFragment, 2, 5}, 3},
    {5, 1500, {AwardType::Goods, 7, 1}, 1},
    {6, 2000, {AwardType::Minister, 5, 1}, 1},
}};

/// What a veteran has spent this month before he comes in.
constexpr Amount veteranSpending = 1000;

struct RebateRecord {
    static constexpr auto storedAs = "consumerRebate";
    int month = 0;  ///< of the exchanges below
    Amount creditsUsed = 0;
    std::map<int, int> exchanged;  ///< by offer id
};
REALM_STORED(RebateRecord, month, creditsUsed, exchanged)

/// This month's record, begun anew when the month has turned.
RebateRecord& recordOf(Context& context) {
    RebateRecord& record = context.record<RebateRecord>();
    const int month = monthOf(context.today());
    if (record.month != month) record = {.month = month};
    return record;
}

// With 1000 gold spent and offer 4 taken once for 800, 200 credits remain. They lapse with the
// month, since both terms belong to the current one.
Amount creditsOf(Context& context) {
    return context.record<GoldSpent>().byMonth[monthOf(context.today())] - recordOf(context).creditsUsed;
}

// Gives -1 for an offer without a limit and 0 for one used up, so callers must test for 0 and not
// for a positive number.
int leftOf(Context& context, const RebateOffer& offer) {
    if (offer.limit < 0) return -1;
    return std::max(offer.limit - recordOf(context).exchanged[offer.id], 0);
}

Seconds monthEnd(const Context& context) {
    DateTime next = context.today();
    // December wraps round: 12 % 12 + 1 gives month 1, and the year goes up by one.
    next = {.year = next.month == 12 ? next.year + 1 : next.year, .month = next.month % 12 + 1};
    // One second before the next month starts is the last second of this one, whatever the month's
    // length.
    return context.calendar.toSeconds(next) - 1;
}

void loadRebate(Context& context) {
    const DateTime today = context.today();
    const DateTime start{.year = today.year, .month = today.month};
    const auto row = [&](const RebateOffer& offer) {
        const AwardCard& reward = offer.reward;
        return Json::list({offer.id, offer.price, static_cast<int>(reward.type), reward.id, reward.count,
                           leftOf(context, offer), reward.name, reward.description});
    };
    context.reply.set("CurCredits", creditsOf(context))
        .set("Content", Json::list({monthOf(today), context.timeText(context.calendar.toSeconds(start)),
                                    context.timeText(monthEnd(context))}))
        .set("ExchangeList", Json::listOf(offers, row));
}

void exchangeCredits(Context& context) {
    // The activity id is the month number that loadRebate puts first in Content, so a request for
    // an earlier month is refused after the turn.
    require(context.request.integer("ActivityID") == monthOf(context.today()), "活動已結束");
    const int id = context.request.integer("ExchangeID");
    const auto offer = std::ranges::find(offers, id, &RebateOffer::id);
    require(offer != offers.end());
    require(leftOf(context, *offer) != 0, "兌換次數已用完");
    require(creditsOf(context) >= offer->price, "積分不足");
    RebateRecord& record = recordOf(context);
    record.creditsUsed += offer->price;
    ++record.exchanged[id];
    grant(context, offer->reward);
}

}  // namespace

void addConsumerRebate(Registry& registry) {
    registry.command("25001", loadRebate);
    registry.command("25003", exchangeCredits);
    registry.onVeteran.add(
        [](Context& context) { context.record<GoldSpent>().byMonth[monthOf(context.today())] += veteranSpending; });
}

}  // namespace palace::realm
