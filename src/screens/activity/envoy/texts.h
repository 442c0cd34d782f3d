/*
 * Names the two "activityScene" entries that the envoy view looks up.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::envoy_texts {

inline constexpr TextId noEvent{"activityScene", 1};
inline constexpr TextId tooLittleGold{"activityScene", 6};

}  // namespace palace::activity::envoy_texts
