#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/duration.h"
#include "platform/display/geometry.h"

namespace palace {

class Texts;

/// The number cut toward zero.
std::int64_t getIntPart(double number);

/// "01:01:01"; hours do not wrap, and anything up to 0 is "00:00:00".
std::string formatTime(Seconds seconds);

/// "1.050" for 1050 milliseconds; "0" for anything up to 0.
std::string formatTimeEx(std::int64_t milliseconds);

/// The whole minutes.
std::int64_t formatMinute(Seconds seconds);

struct PastTime {
    std::string text;
    std::optional<Color> color;  ///< under an hour the caller keeps its own
};

/// How long ago `time` was, in its largest whole unit.
PastTime getPastTime(const Texts& texts, Seconds time, Seconds now);

}  // namespace palace
