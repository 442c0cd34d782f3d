/*
 * Names the "activity" entries of the item exchange, from 28 to 37 with 34 unused here. Most are
 * looked up with text(), while `gold` and `silver` go to rewardName as ids.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::exchange_texts {

inline constexpr TextId timeLeft{"activity", 28};
inline constexpr TextId gold{"activity", 29};
inline constexpr TextId silver{"activity", 30};
inline constexpr TextId costTitle{"activity", 31};
inline constexpr TextId left{"activity", 32};
inline constexpr TextId costs{"activity", 33};
inline constexpr TextId shortfallTitle{"activity", 35};
inline constexpr TextId cannotExchange{"activity", 36};
inline constexpr TextId noExchanges{"activity", 37};

}  // namespace palace::activity::exchange_texts
