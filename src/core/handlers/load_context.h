#pragma once

#include "base/calendar.h"
#include "base/duration.h"
#include "base/json_reader.h"

namespace palace {

struct PlayerState;
struct Tables;

/// What a handler needs besides the reply.
struct LoadContext {
    const Tables& tables;
    const Calendar& calendar;
    Seconds now;  ///< the server's second

    /// When a countdown of `period` began that has `secondsLeft` to run.
    [[nodiscard]] Seconds periodStart(Seconds period, Seconds secondsLeft) const {
        return now - (period - secondsLeft);
    }
};

/// The parts of a server time text. Throws `JsonError`, as the two below do.
DateTime readDateTime(const JsonReader& text);
Seconds readTime(const Calendar& calendar, const JsonReader& text);
/// 0 for a moment that has not come about, which the server writes as "" or 0.
Seconds readTimeOrNever(const Calendar& calendar, const JsonReader& text);

}  // namespace palace
