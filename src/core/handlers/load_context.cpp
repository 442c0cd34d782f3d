/*
 * Converts server time texts into calendar parts or seconds, failing on text that does not parse.
 */
#include "core/handlers/load_context.h"

namespace palace {

DateTime readDateTime(const JsonReader& text) {
    const auto time = parseDateTime(text.text());
    if (!time) text.fail("expected a date and time");
    return *time;
}

Seconds readTime(const Calendar& calendar, const JsonReader& text) {
    return calendar.toSeconds(readDateTime(text));
}

Seconds readTimeOrNever(const Calendar& calendar, const JsonReader& text) {
    // A numeric 0 is caught before the value is read as text; the text "0" also counts as never.
    if (text.isNumber() && text.amount() == 0) return 0;
    const std::string written = text.text();
    return written.empty() || written == "0" ? 0 : readTime(calendar, text);
}

}  // namespace palace
