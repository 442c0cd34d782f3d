/*
 * Names the ids 20 to 29 of the text section "activityScene" for the recharge view; some are whole
 * messages, others pieces that the view sets beside numbers and icons to form a line.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::recharge_texts {

inline constexpr TextId noEvent{"activityScene", 20};
inline constexpr TextId goldBought{"activityScene", 21};
inline constexpr TextId timeLeft{"activityScene", 22};
inline constexpr TextId description{"activityScene", 23};
inline constexpr TextId owned{"activityScene", 24};
inline constexpr TextId buyInAll{"activityScene", 25};
inline constexpr TextId toGain{"activityScene", 26};
inline constexpr TextId count{"activityScene", 27};
inline constexpr TextId tooLittleBought{"activityScene", 28};
inline constexpr TextId notYet{"activityScene", 29};

}  // namespace palace::activity::recharge_texts
