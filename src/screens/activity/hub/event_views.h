#pragma once

#include <functional>

#include "ui/scenes/social_scenes.h"
#include "ui/view.h"

namespace palace::activity {

/// The events' views lie under the hub's header and its tab bar.
inline constexpr double viewTop = 161;

/// What the hub gives the view that it opens.
struct EventHost {
    /// The view's own group. Leaving the view removes it, with every timer and listener of what it holds.
    Group& place;
    /// How the hub was entered.
    const ActivityParams& params;
    /// Opens the view anew, as its tab does.
    std::function<void()> reopen;
};

/// Builds an event's view into `host.place`.
using EventViewBuilder = std::function<void(Game&, const EventHost&)>;

/// Lets the hub show `event`. Asked for an event that has no view, the hub opens its first tab.
void addEventView(Game& game, Activity event, EventViewBuilder build);

}  // namespace palace::activity
