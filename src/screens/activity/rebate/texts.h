/*
 * Names the ids 1 to 13 of the text section "activity", so that code asks for a text by name; each
 * number must keep matching its entry there, or a label shows another entry's words.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::rebate_texts {

inline constexpr TextId noOffers{"activity", 1};
inline constexpr TextId credits{"activity", 2};
inline constexpr TextId timeLeft{"activity", 3};
inline constexpr TextId note{"activity", 4};
inline constexpr TextId gold{"activity", 5};
inline constexpr TextId silver{"activity", 6};
inline constexpr TextId description{"activity", 7};
inline constexpr TextId owned{"activity", 8};
inline constexpr TextId price{"activity", 9};
inline constexpr TextId left{"activity", 10};
inline constexpr TextId unlimited{"activity", 11};
inline constexpr TextId tooFewCredits{"activity", 12};
inline constexpr TextId ended{"activity", 13};

}  // namespace palace::activity::rebate_texts
