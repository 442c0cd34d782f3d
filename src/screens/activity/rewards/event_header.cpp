#include "screens/activity/rewards/event_header.h"

#include <memory>

#include "ui/common/time_text.h"

namespace palace::activity {

Handle<Text> addCountdown(const Game& game, Group& parent, std::string_view label, Seconds end, Point start) {
    const auto shown = addFigure(parent, label, "", start, event_header::style);
    // Each tick reckons from the clock, so that a late one skips no time.
    const auto ticking = std::make_shared<Task>();
    const auto tick = [&game, end, shown, ticking] {
        const Seconds left = std::max<Seconds>(end - game.serverNow(), 0);
        shown->setText(formatTime(left));
        if (left <= 0) ticking->cancel();
    };
    tick();
    *ticking = shown->every(1s, tick);
    return shown;
}

}  // namespace palace::activity
