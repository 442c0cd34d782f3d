#pragma once

#include "base/calendar.h"
#include "rules/state/events.h"

namespace palace {

/// What the line of one window says.
enum class BanquetLine {
    CanHold,    ///< now inside it, and a banquet may be held
    Held,       ///< now inside it, and the banquet has been held
    NotYet,     ///< it has not begun today
    Over,       ///< it has ended today
    HeldToday,  ///< the last banquet fell inside it today
};

/// Whether a banquet may be held at `now`, on the local calendar: inside a window, and either on a later day than the
/// last banquet or, on its day, more hours after it than the window is long. Only hours count.
[[nodiscard]] bool canHoldBanquet(const Banquet& banquet, const DateTime& now);

[[nodiscard]] BanquetLine banquetLine(const Banquet& banquet, const BanquetWindow& window, const DateTime& now);

}  // namespace palace
