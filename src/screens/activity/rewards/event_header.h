#pragma once

#include <string_view>

#include "core/game.h"
#include "ui/common/palette.h"
#include "ui/common/text_runs.h"

// The line under an event view's tabs, which the views of the rewards share: a figure or two, and the time left
// until the event ends; and the note of a view that has nothing to show.
namespace palace::activity {

namespace event_header {
inline constexpr Point first{36, 196};
inline constexpr Point second{256, 196};
inline constexpr FigureStyle style{.label = {.size = 24, .color = color::apricot},
                                   .value = {.size = 24, .color = color::amber, .bold = true}};
inline constexpr Point emptyAt{240, 420};
inline constexpr TextStyle emptyStyle{.size = 28, .color = color::apricot, .bold = true};
/// A list under the line, across the screen.
inline constexpr Rect listArea{0, 220, 480, 556};
}  // namespace event_header

/// `label` and the time left until `end`, rewritten every second until it is zero, where it stays. The timer ends
/// with the text.
Handle<Text> addCountdown(const Game& game, Group& parent, std::string_view label, Seconds end, Point start);

}  // namespace palace::activity
