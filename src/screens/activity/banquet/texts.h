/*
 * Names the banquet view's wordings by their numbers in `activityScene`. They run from 30 to 39,
 * and `restored` is 41, so a new entry can't be numbered by counting on.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::banquet_texts {

inline constexpr TextId stamina{"activityScene", 30};
// This and `restoresEnd` stand on either side of the restored amount.
inline constexpr TextId restoresStart{"activityScene", 31};
inline constexpr TextId restoresEnd{"activityScene", 32};
inline constexpr TextId canHold{"activityScene", 33};
inline constexpr TextId held{"activityScene", 34};
inline constexpr TextId notYet{"activityScene", 35};
inline constexpr TextId over{"activityScene", 36};
inline constexpr TextId heldToday{"activityScene", 37};
inline constexpr TextId hourTo{"activityScene", 38};
inline constexpr TextId hour{"activityScene", 39};
inline constexpr TextId restored{"activityScene", 41};

}  // namespace palace::activity::banquet_texts
