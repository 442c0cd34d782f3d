#pragma once

#include <chrono>
#include <cstdint>

namespace palace {

/// A span of running time. Fractional, so that `300ms / speed` loses nothing.
using Millis = std::chrono::duration<double, std::milli>;

/// Whole seconds: a moment since the epoch, or a span of the game's clock.
using Seconds = std::int64_t;

using namespace std::chrono_literals;

}  // namespace palace
