#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/duration.h"

namespace palace {

inline constexpr Millis frameTime{1000.0 / 30};

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, InExpo, OutExpo, InOutExpo };

/// Maps the share of the time that has passed to the share of the way.
double ease(Easing easing, double progress);

/// Moves the named properties from what they are when the delay ends to exactly their targets.
struct Transition {
    Millis time = 500ms;
    Millis delay = 0ms;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<double> rotation;
    std::optional<double> width;
    std::optional<double> height;
    bool relative = false;  ///< The targets are added to the starting values.
    Easing easing = Easing::Linear;
    std::string tag;                     ///< For `Stage::cancelTransitions`.
    std::function<void(double)> onStep;  ///< Gets the eased share of the way, to animate anything else.
    std::function<void()> onComplete;
};

struct FrameEvent {
    Millis time;   ///< The running time.
    Millis delta;  ///< Since the frame before.
};

}  // namespace palace
