/*
 * Counts elapsed time, which a simulated clock gains only through pass, and notes the pauses so
 * that running time can leave them out.
 */
#include "platform/time/clock.h"

namespace palace {

using std::chrono::floor;
using std::chrono::seconds;

Millis Clock::elapsed() const {
    if (wallStart_) return passed_;
    return passed_ + (std::chrono::steady_clock::now() - start_);
}

Seconds Clock::wall() const {
    if (wallStart_) return *wallStart_ + floor<seconds>(elapsed()).count();
    return floor<seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::pause() {
    if (!pausedAt_) pausedAt_ = elapsed();
}

void Clock::resume() {
    // Paused at 100 ms and resumed at 250, running() goes on from 100.
    if (pausedAt_) timePaused_ += elapsed() - *pausedAt_;
    pausedAt_.reset();
}

}  // namespace palace
