#pragma once

#include <chrono>
#include <optional>

#include "base/duration.h"

namespace palace {

/// The running clock, which stands still while paused, and the wall clock, which does not.
class Clock {
public:
    static Clock real() { return Clock{std::nullopt}; }
    /// Moves only by `pass`.
    static Clock simulated(Seconds wallStart) { return Clock{wallStart}; }

    Millis running() const { return pausedAt_.value_or(elapsed()) - timePaused_; }
    Seconds wall() const;

    void pass(Millis time) { passed_ += std::chrono::round<Ticks>(time); }
    void pause();
    void resume();
    bool isPaused() const { return pausedAt_.has_value(); }

private:
    /// Divides both a frame and a millisecond, so that no rounding builds up.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 3'000'000>>;

    explicit Clock(std::optional<Seconds> wallStart) : wallStart_(wallStart) {}
    Millis elapsed() const;

    std::optional<Seconds> wallStart_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Ticks passed_{};
    Millis timePaused_{};
    std::optional<Millis> pausedAt_;
};

}  // namespace palace
