/*
 * Fills the event parts of the player's state from server replies, and holds those parts of two
 * states against each other. Replies mix named fields with rows of unnamed cells. A RowReader
 * takes such cells one after another, so the order of the reads is the wire format and must not
 * change. Braced initialisers are evaluated from left to right, which lets a row be read straight
 * into a struct.
 */
#include "core/handlers/event_handlers.h"

#include <algorithm>
#include <tuple>

#include "base/row_reader.h"
#include "base/string_util.h"
#include "rules/awards/award_rows.h"
#include "rules/state/player_state.h"

namespace palace {
namespace {

/// The hour of a valid time text, with whatever leading zero the server gave it.
std::string hourText(const JsonReader& time) {
    const std::string text = time.text();
    // Of the part after the blank, such as "08:30:00", the piece before the first colon is kept:
    // "08". Without a blank the parsed hour is written out instead, with no leading zero.
    const auto blank = text.find(' ');
    if (blank == std::string::npos) return std::to_string(readDateTime(time).hour);
    return std::string{split(trim(std::string_view{text}.substr(blank)), ':').front()};
}

// Start and end are held in names because each is used twice, once parsed and once as text, while
// a further next() would move on to another cell.
BanquetWindow readBanquetWindow(const JsonReader& json) {
    RowReader row{json};
    const JsonReader start = row.next();
    const JsonReader end = row.next();
    return {readDateTime(start).hour, readDateTime(end).hour, hourText(start), hourText(end)};
}

// The gold bought and the claimed tiers are fields of the reply itself; the times, content,
// conditions and awards are cells of its Recharge row, in that order.
RechargeEvent readRechargeEvent(const Calendar& calendar, const JsonReader& reply) {
    RowReader row{reply["Recharge"]};
    RechargeEvent event{
        .BuyGoldCount = reply.amount("BuyGoldCount"),
        .GotStatus = reply["GotStatus"].integers(),
        .StarTime = readTime(calendar, row.next()),
        .EndTime = readTime(calendar, row.next()),
        .Content = row.text(),
        .Condition = row.next().map([](const JsonReader& gold) { return gold.amount(); }),
        .Award = row.next().map(readAwardCards),
    };
    // The conditions decide how many tiers there are. With 3 conditions and 2 awards a third,
    // empty award is added, and surplus awards are cut, so one index serves both lists.
    event.Award.resize(event.Condition.size());
    return event;
}

LimitedOffer readLimitedOffer(const JsonReader& json) {
    constexpr int giftKind = 1;
    constexpr int goldCurrency = 1;

    RowReader row{json};
    LimitedOffer offer;
    offer.id = row.integer();
    // Steps over the second cell, so that the next read is the kind.
    row.skip();
    // A kind other than 1 counts as an item, just as a currency other than 1 counts as silver
    // below.
    offer.goods.type = row.integer() == giftKind ? AwardType::DynamicGift : AwardType::Item;
    offer.goods.id = row.integer();
    offer.goods.count = row.amount();
    offer.price = row.amount();
    offer.currency = row.integer() == goldCurrency ? LimitedOffer::Currency::Gold : LimitedOffer::Currency::Silver;
    // Reads on from where the row now stands, so it has to follow the currency.
    readGiftTexts(row, offer.goods);
    return offer;
}

// An empty value means that there is no destination, which keeps the row from being read at all.
std::optional<EnvoyDestination> readDestination(const JsonReader& json) {
    if (json.size() == 0) return std::nullopt;
    RowReader row{json};
    return EnvoyDestination{.activityId = row.integer(), .name = row.text(), .description = row.text()};
}

// The reward's card takes up the cells after the first four, so it is read last.
InvitationReward readInvitationReward(const JsonReader& json) {
    RowReader row{json};
    return {
        .id = row.integer(),
        .state = static_cast<InvitationReward::State>(row.integer()),
        .inviteeCount = row.integer(),
        .inviteeLevel = row.integer(),
        .reward = readAwardCard(row),
    };
}

// Keeps a nested value as JSON text instead of taking it apart; a missing key gives an empty text.
std::string jsonText(const JsonReader& reply, std::string_view key) {
    const auto value = reply.find(key);
    return value ? value->dump() : "";
}

}  // namespace

// Replaces the whole list; the ids become activities by a plain cast, without a check against the
// known ones.
void loadOpenActivities(const LoadContext&, const JsonReader& reply, PlayerState& state) {
    state.openActivity =
        reply["OpenActivity"].map([](const JsonReader& id) { return static_cast<Activity>(id.integer()); });
}

// The number and the date are made from one reading of LastTime, so they name the same moment.
void loadBanquet(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    const Seconds last = readTimeOrNever(context.calendar, reply["LastTime"]);
    state.banquet = Banquet{
        .LastTimeNum = last,
        .LastDate = context.calendar.toDateTime(last),
        .TimeTable = reply["Banquet"].map(readBanquetWindow),
    };
}

void loadRechargeEvent(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    // Cleared first, so that a reply with an empty Recharge removes an event that an earlier load
    // brought.
    state.recharge.reset();
    if (reply["Recharge"].size() > 0) state.recharge = readRechargeEvent(context.calendar, reply);
}

// The offers are put together aside and moved into the state at the end. BuyStatus is read only
// when there are goods, and is then fitted to their number, so that both lists share an index: 3
// goods with the statuses [0] end as false, true, true.
void loadLimitedGoods(const LoadContext&, const JsonReader& reply, PlayerState& state) {
    LimitedGoods offers;
    offers.goodsList = reply["GoodsList"].map(readLimitedOffer);
    if (!offers.goodsList.empty()) {
        offers.buyStatus = reply["BuyStatus"].map([](const JsonReader& status) { return status.boolean(); });
        // Only a status of 0 says that an offer can be bought.
        offers.buyStatus.resize(offers.goodsList.size(), true);
    }
    state.timeLimit = std::move(offers);
}

// Counts and prices that the reply leaves out become 0, and a missing flag becomes false, so
// nothing lingers from the load before.
void loadSeaEnvoy(const LoadContext&, const JsonReader& reply, PlayerState& state) {
    state.actHarbor = SeaEnvoy{
        .content = readDestination(reply["Activity"]),
        .freeResidueTimes = reply.integerOr("FreeResidueTimes", 0),
        .costResidueTimes = reply.integerOr("CostResidueTimes", 0),
        .costGold = reply.amountOr("CostGold", 0),
        .maxResidueTimes = reply.integerOr("MaxResidueTimes", 0),
        .isFirstCost = reply.booleanOr("IsFirstCost", false),
        .maxFreeTimes = reply.integerOr("MaxFreeTimes", 0),
    };
}

// No field has a fallback here, unlike the envoy's.
void loadInvitation(const LoadContext&, const JsonReader& reply, PlayerState& state) {
    state.invitation = Invitation{
        .invitationCode = reply.text("InvitationCode"),
        .invitedNum = reply.integer("InvitedNum"),
        .awardList = reply["AwardList"].map(readInvitationReward),
        .isRelate = reply.boolean("IsRelate"),
    };
}

// Script, section and award level are kept one higher than the server sends them: a Script of 0 is
// stored as 1. Code that sends them back or compares them with raw replies must allow for that.
// The nested lists stay as JSON text.
void loadConquerWorld(const LoadContext&, const JsonReader& reply, PlayerState& state) {
    state.conquerWorld = ConquerWorld{
        .beginTime = reply.textOr("BeginTime", ""),
        .endTime = reply.textOr("EndTime", ""),
        .mapId = reply.integerOr("MapID", 0),
        .subMapID = reply.integerOr("SubMapID", 0),
        .mapName = reply.textOr("MapName", ""),
        .score = reply.amountOr("Score", 0),
        .script = reply.integer("Script") + 1,
        .section = reply.integer("Section") + 1,
        .sectionData = jsonText(reply, "SectionData"),
        .scriptList = jsonText(reply, "ScriptList"),
        .sectionList = jsonText(reply, "SectionList"),
        .awards = jsonText(reply, "Awards"),
        .costPower = reply.integerOr("CostPower", 0),
        .gotAwardLv = reply.integer("GotAwardLv") + 1,
        .minTributeRank = reply.integerOr("MinTributeRank", 0),
        .tributeDays = reply.integerOr("TributeDays", 0),
        .tributeList = jsonText(reply, "Tributes"),
        .isTributed = reply.booleanOr("IsTributed", false),
        .myRank = reply.integerOr("MyRank", 0),
    };
}

// The date follows from the number, so comparing the number covers both; the timetable is not
// compared.
void compareBanquet(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    found.compare("last banquet", client.banquet.LastTimeNum, server.banquet.LastTimeNum);
}

/// The tiers claimed, in whatever order, and the gold that counts toward them.
void compareRechargeEvent(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    // An event on one side alone is told by this comparison; the details need both sides, hence
    // the return below.
    found.compare("rebate event", client.recharge.has_value(), server.recharge.has_value());
    if (!client.recharge || !server.recharge) return;
    // Sorts a copy, so that tiers claimed as 2, 1 equal 1, 2 and neither state is touched.
    const auto claimed = [](const RechargeEvent& event) {
        std::vector<int> tiers = event.GotStatus;
        std::ranges::sort(tiers);
        return tiers;
    };
    found.compare("rebate tiers claimed", claimed(*client.recharge), claimed(*server.recharge));
    found.compare("rebate gold bought", client.recharge->BuyGoldCount, server.recharge->BuyGoldCount);
}

// The three visit fields are compared as one tuple, so a difference in one of them is told under a
// single name. With no free visits and a price of 0 on the client, the price is left out.
void compareSeaEnvoy(StateDifferences& found, const PlayerState& client, const PlayerState& server) {
    const auto visits = [](const SeaEnvoy& envoy) {
        return std::tuple{envoy.freeResidueTimes, envoy.costResidueTimes, envoy.isFirstCost};
    };
    found.compare("envoy visits", visits(client.actHarbor), visits(server.actHarbor));
    // The price of a paid visit is named by the next load once the free ones are spent.
    const bool priceKnown = client.actHarbor.freeResidueTimes > 0 || client.actHarbor.costGold != 0;
    if (priceKnown) found.compare("envoy price", client.actHarbor.costGold, server.actHarbor.costGold);
}

}  // namespace palace
