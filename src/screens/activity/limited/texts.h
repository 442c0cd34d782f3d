/*
 * Text keys of the limited goods view: labels of the list, messages about a shortage or renewed
 * offers, and the box for a lost connection.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::limited_texts {

inline constexpr TextId lostConnection{"activityScene", 12};
inline constexpr TextId reconnect{"activityScene", 13};
inline constexpr TextId refreshed{"activityScene", 14};
inline constexpr TextId noOffers{"activityScene", 15};
inline constexpr TextId owned{"activityScene", 16};
inline constexpr TextId price{"activityScene", 17};
inline constexpr TextId tooLittleGold{"activityScene", 18};
inline constexpr TextId tooLittleSilver{"activityScene", 19};

}  // namespace palace::activity::limited_texts
