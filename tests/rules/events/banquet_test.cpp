/*
 * Checks when a banquet may be held and which line a time window shows for it. The helpers build a
 * banquet from the time it was last held and its windows, and the current time is passed in, so no
 * test depends on the real clock. The first test settles the yes or no; the second shows how that
 * answer, the hour and the last date combine into a window's line.
 */
#include "rules/events/banquet.h"

#include <gtest/gtest.h>

namespace palace {
namespace {

BanquetWindow window(int start, int end) {
    return {start, end, std::to_string(start), std::to_string(end)};
}

// Minutes are fixed at 30, so a time is told apart by its hour, day and month alone.
DateTime at(int day, int hour, int month = 3) {
    return {.year = 2026, .month = month, .day = day, .hour = hour, .min = 30};
}

Banquet heldAt(const DateTime& last, std::vector<BanquetWindow> windows = {window(12, 14), window(18, 20)}) {
    return {.LastDate = last, .TimeTable = std::move(windows)};
}

TEST(Banquet, IsHeldOnceAWindowAndAgainOnALaterDay) {
    struct Case {
        const char* what;
        Banquet banquet;
        DateTime now;
        bool allowed;
    };
    // A window includes its start hour but not its end hour: 20:30 is already outside 18 to 20. On
    // the same day the hours since the last banquet must exceed 2, so 13 to 15 is refused and 13
    // to 16 allowed.
    const std::vector<Case> cases{
        {"yesterday at 19, now 19:30", heldAt(at(4, 19)), at(5, 19), true},
        {"today at 12, now 13", heldAt(at(5, 12)), at(5, 13), false},
        {"today at 13, now 15: 2 is not more than 2", heldAt(at(5, 13), {window(12, 14), window(15, 17)}), at(5, 15),
         false},
        {"today at 13, now 16", heldAt(at(5, 13), {window(12, 14), window(15, 17)}), at(5, 16), true},
        {"the same day a month before", heldAt(at(5, 12, 2)), at(5, 12), true},
        {"yesterday at 19, now after midnight and before the windows", heldAt(at(4, 19)), at(5, 0), false},
        {"last night, and now in the next day's first window", heldAt(at(4, 19)), at(5, 12), true},
        {"before every window", heldAt(at(1, 12)), at(5, 11), false},
        {"after every window", heldAt(at(1, 12)), at(5, 20), false},
        {"no windows", heldAt(at(1, 12), {}), at(5, 12), false},
        {"a last banquet after now", heldAt(at(6, 12)), at(5, 12), false},
    };
    for (const Case& each : cases) EXPECT_EQ(canHoldBanquet(each.banquet, each.now), each.allowed) << each.what;
}

TEST(Banquet, EachWindowsLineSaysWhereTheDayStands) {
    const Banquet yesterday = heldAt(at(4, 19));
    EXPECT_EQ(banquetLine(yesterday, window(12, 14), at(5, 19)), BanquetLine::Over);
    EXPECT_EQ(banquetLine(yesterday, window(18, 20), at(5, 19)), BanquetLine::CanHold);
    EXPECT_EQ(banquetLine(yesterday, window(18, 20), at(5, 10)), BanquetLine::NotYet);

    const Banquet noon = heldAt(at(5, 12));
    EXPECT_EQ(banquetLine(noon, window(12, 14), at(5, 13)), BanquetLine::HeldToday);
    // Held today overrides what the hour alone would say, in a window that is not the current one.
    EXPECT_EQ(banquetLine(noon, window(12, 14), at(5, 19)), BanquetLine::HeldToday);
    EXPECT_EQ(banquetLine(noon, window(18, 20), at(5, 19)), BanquetLine::CanHold);

    // Inside a window with the banquet not allowed, though not held inside it today.
    const Banquet lateMorning = heldAt(at(5, 11), {window(11, 12), window(12, 14)});
    // The banquet at 11 fell outside 12 to 14, so this is not HeldToday, yet one hour's gap still
    // forbids another.
    EXPECT_EQ(banquetLine(lateMorning, window(12, 14), at(5, 12)), BanquetLine::Held);
}

}  // namespace
}  // namespace palace
