/*
 * Runs a monthly barter event through two commands, one that lists the offers and one that carries
 * an exchange out. Both read the same fixed table, so the price shown is the price charged. The
 * number of times each exchange was made lies in a stored record, which both reach through
 * recordOf so that a new month starts from nothing. An exchange must exist, be under its limit and
 * be affordable, checked in that order, before anything is paid or granted.
 */
#include "rules/events/item_exchange.h"

#include <array>

#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

/// An exchange on offer. The event runs for a calendar month, and so do its limits; exchanges go on after its end.
struct ExchangeRow {
    int id;
    ExchangeEntry reward;
    int limit;
    std::vector<ExchangeEntry> costs;
};

ExchangeEntry entry(AwardType type, int id, Amount count) {
    return {{.type = type, .id = id, .count = count}, std::nullopt};
}

/// A gem of `kind` by its picture, which is numbered as the kinds are.
ExchangeEntry gem(int kind, Amount count, std::string name) {
    // The kind serves as the card's id and as the picture: gem(3, 1, name) has id 3 and picture 3.
    return {{.type = AwardType::Gem, .id = kind, .count = count, .name = std::move(name)}, kind};
}

const std::vector<ExchangeRow>& exchanges() {
    // Built once and handed out by reference, so a row found here stays valid after the call.
    // Progress is stored under the id, so an id given to another offer in mid-month takes over the
    // old count.
    static const std::vector<ExchangeRow> rows{
        {1, entry(AwardType::Item, item::foster, 5), 5, {entry(AwardType::Item, 17, 10)}},
        {2,
         {{.type = AwardType::DynamicGift,
           .id = 9,
           .count = 1,
           .name = "兌換禮盒",
           .description = "以物易物所得的禮盒"},
          std::nullopt},
         2,
         {entry(AwardType::Gold, 0, 100)}},
        {3, entry(AwardType::Goods, 8, 1), 1, {entry(AwardType::Silver, 0, 50000), entry(AwardType::Item, 18, 5)}},
        {4, gem(3, 1, "翡翠"), 3, {gem(1, 1, "紅玉")}},
        {5, entry(AwardType::Silver, 0, 20000), 10, {entry(AwardType::Item, item::ministerPill, 3)}},
        {6, entry(AwardType::Item, item::starUp, 1), 1, {entry(AwardType::Gold, 0, 200)}},
        {7, entry(AwardType::BeautyFragment, 3, 10), 2, {entry(AwardType::Item, 26, 5), gem(2, 1, "藍晶")}},
    };
    return rows;
}

struct ExchangeRecord {
    static constexpr auto storedAs = "itemExchange";
    int month = 0;
    std::map<int, int> done;  ///< by exchange id
};
REALM_STORED(ExchangeRecord, month, done)

ExchangeRecord& recordOf(Context& context) {
    ExchangeRecord& record = context.record<ExchangeRecord>();
    const int month = monthOf(context.today());
    // The fresh record also empties the counts. Nothing else here resets them, so code that
    // skipped recordOf could read last month's.
    if (record.month != month) record = {.month = month};
    return record;
}

// The row's length depends on the type: three fields for most awards, five for a gift pack, six
// for a gem. gem(3, 1, name) becomes type, 3, 1, 0, name, 3.
Json entryRow(const ExchangeEntry& entry) {
    const AwardCard& card = entry.card;
    Json row = Json::list({static_cast<int>(card.type), card.id, card.count});
    if (card.type == AwardType::DynamicGift) row.push(card.name).push(card.description);
    if (card.type == AwardType::Gem) row.push(0).push(card.name).push(entry.gemImage.value_or(card.id));
    return row;
}

void loadExchange(Context& context) {
    const DateTime today = context.today();
    const DateTime start{.year = today.year, .month = today.month};
    // Hour 24 closes the last day, so in a month of 30 days the whole of day 30 still counts.
    const DateTime end{
        .year = today.year, .month = today.month, .day = daysInMonth(today.year, today.month), .hour = 24};
    const auto definition = [](const ExchangeRow& row) {
        return Json::record({{"ExchangeID", row.id},
                             {"Purpose", entryRow(row.reward)},
                             {"Limit", row.limit},
                             {"Consideration", Json::listOf(row.costs, entryRow)}});
    };
    const auto made = [](const auto& done) { return Json::list({done.first, done.second}); };
    context.reply.set("BeginTime", formatDateTime(start))
        .set("EndTime", formatDateTime(end))
        .set("TcExchangeInfo", Json::listOf(exchanges(), definition))
        .set("ExchangeInfo", Json::listOf(recordOf(context).done, made));
}

void makeExchange(Context& context) {
    const int id = context.request.integer("ExChangeId");
    const auto row = std::ranges::find(exchanges(), id, &ExchangeRow::id);
    require(row != exchanges().end());
    // An exchange not made yet starts at 0. The id is known to be in the table by now, so the map
    // gains no stray keys.
    int& done = recordOf(context).done[id];
    require(done < row->limit, "兌換次數已用完");
    // Looks at the whole price at once: exchange 3 is refused when the 50000 silver is there but
    // item 18 falls short of 5.
    require(canPayExchange(context.player, row->costs), "材料不足");
    for (const ExchangeEntry& cost : row->costs) {
        if (cost.card.type == AwardType::Gold) payGold(context, cost.card.count);
    }
    // Gold went through payGold above, so it must leave the list or payExchange would be asked for
    // it again. The copy is there because the table's rows are const.
    std::vector<ExchangeEntry> rest = row->costs;
    std::erase_if(rest, [](const ExchangeEntry& cost) { return cost.card.type == AwardType::Gold; });
    payExchange(context.player, rest);
    ++done;
    grant(context, row->reward.card);
}

}  // namespace

void addItemExchange(Registry& registry) {
    registry.command("34001", loadExchange);
    registry.command("34002", makeExchange);
}

}  // namespace palace::realm
