#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/duration.h"

namespace palace {

struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;
    int hour = 0;
    int min = 0;
    int sec = 0;

    bool operator==(const DateTime&) const = default;
    [[nodiscard]] bool sameDay(const DateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
};

/// Reads "2026-03-05 08:00:00". A missing time of day is noon, a missing minute or second is 0.
std::optional<DateTime> parseDateTime(std::string_view text);

/// Writes "2026-03-05 08:00:00".
std::string formatDateTime(const DateTime& time);

int daysInMonth(int year, int month);

/// 0 for Sunday to 6 for Saturday.
int weekday(const DateTime& time);

/// Converts between epoch seconds and the date and time on the wall.
class Calendar {
public:
    /// Follows the device's time zone.
    static Calendar local() { return Calendar{std::nullopt}; }
    /// Stands at a fixed offset east of UTC, which makes a run repeatable anywhere.
    static Calendar fixed(Seconds utcOffset = 0) { return Calendar{utcOffset}; }

    [[nodiscard]] Seconds toSeconds(const DateTime& time) const;
    [[nodiscard]] DateTime toDateTime(Seconds seconds) const;

    /// The seconds of a server time text, or nothing when it is none.
    [[nodiscard]] std::optional<Seconds> timeToNum(std::string_view text) const;
    [[nodiscard]] std::string toText(Seconds seconds) const { return formatDateTime(toDateTime(seconds)); }

private:
    explicit Calendar(std::optional<Seconds> utcOffset) : utcOffset_(utcOffset) {}

    std::optional<Seconds> utcOffset_;
};

}  // namespace palace
