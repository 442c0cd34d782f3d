/*
 * Reads, writes and converts dates. Text becomes a DateTime piece by piece, and a Calendar turns
 * that into epoch seconds and back, either in the device's time zone or at a fixed offset from
 * UTC.
 */
#include "base/calendar.h"

#include <array>
#include <ctime>

#include <fmt/format.h>

#include "base/string_util.h"

namespace palace {

namespace {

constexpr int largestPiece = 9999;
constexpr int noon = 12;

/// Reads the pieces of `text` into `fields`, of which the first `required` must be there.
bool readPieces(std::string_view text, char separator, std::size_t required, const std::array<int*, 3>& fields) {
    // Pieces beyond the required ones may be missing, and their fields then keep the caller's
    // defaults. On failure, earlier fields may already be written, so the caller must drop the
    // result.
    const auto pieces = split(text, separator);
    if (pieces.size() < required || pieces.size() > fields.size()) return false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto value = parseInteger(pieces[i]);
        if (!value || *value < 0 || *value > largestPiece) return false;
        *fields[i] = static_cast<int>(*value);
    }
    return true;
}

// The C library counts months from 0 and years from 1900: March 2026 becomes 2 and 126. The -1
// leaves it to mktime to find out whether summer time applies.
std::tm toTm(const DateTime& time) {
    return {.tm_sec = time.sec,
            .tm_min = time.min,
            .tm_hour = time.hour,
            .tm_mday = time.day,
            .tm_mon = time.month - 1,
            .tm_year = time.year - 1900,
            .tm_isdst = -1};
}

}  // namespace

std::optional<DateTime> parseDateTime(std::string_view text) {
    const auto halves = split(trim(text), ' ');
    // Noon stands only when no time is given: a time of "8" overwrites the hour and yields
    // 08:00:00.
    DateTime time{.hour = noon};
    if (halves.size() > 2 || !readPieces(halves[0], '-', 3, {&time.year, &time.month, &time.day})) return {};
    if (halves.size() == 2 && !readPieces(halves[1], ':', 1, {&time.hour, &time.min, &time.sec})) return {};
    return time;
}

std::string formatDateTime(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.min,
                       time.sec);
}

int daysInMonth(int year, int month) {
    const auto lastDay = std::chrono::year{year} / month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

int weekday(const DateTime& time) {
    const std::chrono::sys_days day{std::chrono::year{time.year} / time.month / time.day};
    return static_cast<int>(std::chrono::weekday{day}.c_encoding());
}

Seconds Calendar::toSeconds(const DateTime& time) const {
    std::tm fields = toTm(time);
    // timegm reads the fields as UTC, so the offset is taken off: at 28800 seconds east, 08:00 is
    // 00:00 UTC.
    return utcOffset_ ? timegm(&fields) - *utcOffset_ : std::mktime(&fields);
}

DateTime Calendar::toDateTime(Seconds seconds) const {
    // The reverse shift; in local mode nothing is added, because localtime_r applies the zone
    // itself.
    const std::time_t moment = seconds + utcOffset_.value_or(0);
    std::tm fields{};
    // A moment that the C library cannot express yields the default DateTime, 1970-01-01 00:00:00.
    if (!(utcOffset_ ? gmtime_r(&moment, &fields) : localtime_r(&moment, &fields))) return {};
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

std::optional<Seconds> Calendar::timeToNum(std::string_view text) const {
    const auto time = parseDateTime(text);
    return time ? std::optional{toSeconds(*time)} : std::nullopt;
}

}  // namespace palace
