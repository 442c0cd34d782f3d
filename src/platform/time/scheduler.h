#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/handle.h"
#include "platform/time/task.h"
#include "platform/time/transition.h"

namespace palace {

/// Absorbs rounding, so that three frames count as 100 ms.
inline constexpr Millis timeTolerance{1e-4};

/// Runs the timers, transitions and frame callbacks of the display objects. What a frame starts waits for the next.
class Scheduler {
public:
    Task addTimer(DisplayObject& owner, Millis interval, int count, std::function<void()> action);
    Task addTransition(DisplayObject& owner, Transition transition);
    Task addFrameCallback(DisplayObject& owner, std::function<void(const FrameEvent&)> callback);
    void cancelTransitions(const DisplayObject& owner);
    void cancelTransitions(std::string_view tag);

    Millis now() const { return now_; }
    void step(Millis time);
    /// Frees what has finished or lost its owner. Not to be called from within `step`.
    void sweep();

    int timerCount() const;
    int transitionCount() const;

private:
    struct Timer;
    struct Tween;
    struct FrameCallback;

    /// The first in due order among the first `count`, or null.
    Timer* nextDueTimer(std::size_t count) const;

    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<FrameCallback>> frameCallbacks_;
    Millis now_{};
};

}  // namespace palace
