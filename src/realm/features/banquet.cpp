/*
 * Lets a role hold a banquet for stamina within the daily windows. The time of the last one is the
 * only state: loadBanquet shows it with the windows, and holdBanquet passes both to canHoldBanquet
 * through banquetOf, then stores the new time.
 */
#include "rules/events/banquet.h"

#include "realm/features/features.h"
#include "realm/game/context.h"

namespace palace::realm {
namespace {

/// The daily windows, by whole hours: apart, and neither across midnight.
constexpr std::array<std::pair<int, int>, 2> windows{{{12, 14}, {18, 20}}};
/// What the client is told of a banquet never held.
constexpr auto neverHeld = "2000-01-01 00:00:00";

struct BanquetRecord {
    static constexpr auto storedAs = "banquet";
    Seconds lastHeld = 0;  ///< 0 for never
};
REALM_STORED(BanquetRecord, lastHeld)

std::string hourText(Context& context, int hour) {
    // Only the time of day is replaced, so the client gets full timestamps for the current day:
    // hour 12 becomes today at 12:00:00.
    DateTime time = context.today();
    time.hour = hour;
    time.min = time.sec = 0;
    return context.timeText(context.calendar.toSeconds(time));
}

Banquet banquetOf(Context& context) {
    Banquet banquet;
    banquet.LastTimeNum = context.record<BanquetRecord>().lastHeld;
    // A role that has held none has 0 here, which is converted like any other time.
    banquet.LastDate = context.calendar.toDateTime(banquet.LastTimeNum);
    for (const auto& [start, end] : windows) {
        banquet.TimeTable.push_back({start, end, std::to_string(start), std::to_string(end)});
    }
    return banquet;
}

void loadBanquet(Context& context) {
    const Seconds last = context.record<BanquetRecord>().lastHeld;
    Json table = Json::list();
    for (const auto& [start, end] : windows) table.push(Json::list({hourText(context, start), hourText(context, end)}));
    context.reply.set("LastTime", last == 0 ? std::string{neverHeld} : context.timeText(last)).set("Banquet", table);
}

void holdBanquet(Context& context) {
    require(canHoldBanquet(banquetOf(context), context.today()), "現在不能舉行國宴");
    // The gain depends on the role's VIP row, and no upper limit is applied here.
    context.player.king.stamina += context.vipRow().energyRecover;
    context.record<BanquetRecord>().lastHeld = context.now;
    context.reply.set("Power", context.player.king.stamina).set("LastTime", context.timeText(context.now));
}

}  // namespace

void addBanquet(Registry& registry) {
    registry.command("17001", loadBanquet);
    registry.command("17002", holdBanquet);
}

}  // namespace palace::realm
