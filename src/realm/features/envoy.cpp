/*
 * Runs a daily envoy trip to a destination that changes with the calendar. Loading shows the day's
 * destination and what the next visit costs; visiting checks that the client names the same
 * destination, charges gold once the free visits are used, and grants silver and one random item.
 * Both work from the stored count of visits, which the new-day hook sets back to zero.
 */
#include "realm/features/features.h"
#include "realm/game/context.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

constexpr int freeVisits = 2;
// Free and paid visits together, which leaves 3 paid ones.
constexpr int visitsADay = 5;
constexpr Amount visitPrice = 30;

struct Destination {
    const char* name;
    const char* description;
};

/// One a day, in turn.
constexpr std::array<Destination, 4> destinations{{
    {"西域", "穿過大漠，與西域諸國互通有無，帶回駿馬與香料。"},
    {"南疆", "深入南疆山林，安撫諸部，換得珍稀藥材。"},
    {"東瀛", "渡海東行，與島國通好，帶回珍珠與寶刀。"},
    {"北漠", "遠赴北方草原，與各部結盟，帶回皮毛與良弓。"},
}};

/// What a visit may bring, each as likely as another; silver comes with every one.
constexpr std::array<int, 5> visitItems{item::stamina, item::consortGift, item::levyToken, item::diplomacy,
                                        item::ministerPill};

// The count stays between 0 and visitsADay, since visit refuses before it would pass the limit.
struct EnvoyRecord {
    static constexpr auto storedAs = "envoy";
    int visitsToday = 0;
};
REALM_STORED(EnvoyRecord, visitsToday)

/// The destination's id, from 1, which each visit must name.
int destinationOfToday(const Context& context) {
    // Cutting the time off gives the same day number from midnight to midnight of the realm's
    // calendar. Day 10, for example, gives 10 % 4 + 1 = 3, the third destination.
    DateTime midnight = context.today();
    midnight.hour = midnight.min = midnight.sec = 0;
    const Seconds day = context.calendar.toSeconds(midnight) / (24 * 3600);
    return static_cast<int>(day % std::ssize(destinations)) + 1;
}

void loadEnvoy(Context& context) {
    const int made = context.record<EnvoyRecord>().visitsToday;
    const int id = destinationOfToday(context);
    const Destination& destination = destinations[static_cast<std::size_t>(id - 1)];
    // With no visit made, this gives 2 free, 3 paid and a price of 0. After 2 visits it gives 0
    // free, still 3 paid, a price of 30 and IsFirstCost 1; after 4, one paid visit is left.
    const int freeLeft = std::max(freeVisits - made, 0);
    context.reply.set("Activity", Json::list({id, destination.name, destination.description}))
        .set("FreeResidueTimes", freeLeft)
        .set("CostResidueTimes", visitsADay - std::max(made, freeVisits))
        .set("CostGold", freeLeft > 0 ? 0 : visitPrice)
        .set("MaxResidueTimes", visitsADay)
        .set("IsFirstCost", made == freeVisits ? 1 : 0)
        .set("MaxFreeTimes", freeVisits);
}

void visit(Context& context) {
    require(context.request.integer("ActivityID") == destinationOfToday(context), "出訪之地已經改變");
    int& made = context.record<EnvoyRecord>().visitsToday;
    require(made < visitsADay, "今日出訪次數已達上限");
    // Tested before the count goes up: the visits that find 0 and 1 are free, and the third, which
    // finds 2, is the first to be paid for.
    if (made >= freeVisits) payGold(context, visitPrice);
    ++made;
    grantSilver(context, 1000 * context.random.between(2, 5));
    grantItem(context, context.random.pick(visitItems), 1);
    context.reply.set("Gold", context.player.cost.gold);
}

}  // namespace

void addEnvoy(Registry& registry) {
    registry.command("23001", loadEnvoy);
    registry.command("23004", visit);
    registry.onNewDay.add([](Context& context) { context.record<EnvoyRecord>().visitsToday = 0; });
}

}  // namespace palace::realm
