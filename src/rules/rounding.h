#pragma once

#include <algorithm>
#include <cmath>

#include "rules/ids.h"

namespace palace {

/// Rounds toward minus infinity. A figure too large to be whole in a double is held at that limit.
inline Amount floorToAmount(double value) {
    constexpr double limit = 0x1p53;
    return std::isnan(value) ? 0 : static_cast<Amount>(std::floor(std::clamp(value, -limit, limit)));
}

}  // namespace palace
