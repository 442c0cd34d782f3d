/*
 * Decides from whole hours whether a banquet may be held and what a window's line says.
 */
#include "rules/events/banquet.h"

#include <algorithm>
#include <tuple>

namespace palace {

namespace {

bool isInside(const BanquetWindow& window, int hour) {
    // The end hour is outside: a window from 12 to 14 covers hours 12 and 13.
    return window.startHour <= hour && hour < window.endHour;
}

}  // namespace

bool canHoldBanquet(const Banquet& banquet, const DateTime& now) {
    const DateTime& last = banquet.LastDate;
    const auto day = [](const DateTime& time) { return std::tuple{time.year, time.month, time.day}; };
    return std::ranges::any_of(banquet.TimeTable, [&](const BanquetWindow& window) {
        if (!isInside(window, now.hour)) return false;
        if (day(now) != day(last)) return day(now) > day(last);
        // In that window at 13, a banquet held at 9 allows another, as 4 exceeds 2; one held at 12
        // does not.
        return now.hour - last.hour > window.endHour - window.startHour;
    });
}

BanquetLine banquetLine(const Banquet& banquet, const BanquetWindow& window, const DateTime& now) {
    // Tested first, so it wins even while the window is still open.
    if (banquet.LastDate.sameDay(now) && isInside(window, banquet.LastDate.hour)) return BanquetLine::HeldToday;
    if (isInside(window, now.hour)) return canHoldBanquet(banquet, now) ? BanquetLine::CanHold : BanquetLine::Held;
    return now.hour < window.startHour ? BanquetLine::NotYet : BanquetLine::Over;
}

}  // namespace palace
