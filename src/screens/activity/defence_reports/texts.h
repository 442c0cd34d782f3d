/*
 * Names the defence reports' wordings by their numbers in `activity`, from 63 to 66.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::defence_texts {

inline constexpr TextId attacker{"activity", 63};
inline constexpr TextId attackerLevel{"activity", 64};
inline constexpr TextId noReports{"activity", 65};
inline constexpr TextId pendingSilver{"activity", 66};

}  // namespace palace::activity::defence_texts
