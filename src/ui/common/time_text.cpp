/*
 * Formats durations and ages for display with whole-number division, so parts of a unit are
 * dropped and not rounded. `getPastTime` also picks a colour by age and takes its wording from
 * `Texts`.
 */
#include "ui/common/time_text.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/texts.h"
#include "ui/common/palette.h"

namespace palace {

namespace {

constexpr Seconds minute = 60;
constexpr Seconds hour = 60 * minute;
constexpr Seconds day = 24 * hour;

constexpr TextId justNow{"common", 1};
constexpr TextId minutesAgo{"common", 2};
constexpr TextId hoursAgo{"common", 3};
constexpr TextId daysAgo{"common", 4};

}  // namespace

std::int64_t getIntPart(double number) {
    return static_cast<std::int64_t>(number);
}

std::string formatTime(Seconds seconds) {
    // Clamping first keeps minus signs out of the three fields.
    seconds = std::max<Seconds>(seconds, 0);
    // Hours take the full quotient, so 90061 seconds become "25:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / hour, seconds % hour / minute, seconds % minute);
}

std::string formatTimeEx(std::int64_t milliseconds) {
    return milliseconds <= 0 ? "0" : fmt::format("{}.{:03}", milliseconds / 1000, milliseconds % 1000);
}

std::int64_t formatMinute(Seconds seconds) {
    return seconds / minute;
}

PastTime getPastTime(const Texts& texts, Seconds time, Seconds now) {
    // The absolute difference makes a time ahead of `now` read like one equally far behind it.
    const Seconds span = std::abs(now - time);
    // The limits rise, so the first that fits picks the unit: 59 seconds is just now, 60 is one
    // minute, and 5400 is one hour, in yellow.
    if (span < minute) return {texts[justNow]};
    if (span < hour) return {std::to_string(span / minute) + texts[minutesAgo]};
    if (span < day) return {std::to_string(span / hour) + texts[hoursAgo], color::yellow};
    return {std::to_string(span / day) + texts[daysAgo], color::red};
}

}  // namespace palace
