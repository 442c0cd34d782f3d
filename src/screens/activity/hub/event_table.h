#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/state/events.h"

namespace palace::activity {

/// An event's tab: its name, and its pictures at rest and pressed.
struct EventTab {
    Activity id{};
    std::string btnType;
    std::string image;
    std::string pressedImage;
};

/// Nothing for an id that names no event.
[[nodiscard]] std::optional<EventTab> eventTab(Activity id);

/// The events that the tab bar shows, of those open, in their order: the banquet, envoy visits and invitations.
[[nodiscard]] std::vector<Activity> tabbedEvents(const std::vector<Activity>& open);

}  // namespace palace::activity
