/*
 * Ids for the palace pop-ups' wording, each a pair of a table name and a number; the numbers skip
 * from 5 to 11 and from 13 to 15, so the order here does not give them.
 */
#pragma once

#include "core/texts.h"

namespace palace::harem::palace_texts {

inline constexpr TextId tooLittleSilver{"haremMap", 1};
inline constexpr TextId tooLittleGold{"haremMap", 2};
inline constexpr TextId openWithSilver{"haremMap", 3};
inline constexpr TextId price{"haremMap", 4};
inline constexpr TextId openWithGold{"haremMap", 5};
inline constexpr TextId charmBonus{"haremMap", 11};
inline constexpr TextId nextLevel{"haremMap", 12};
inline constexpr TextId upgradeCost{"haremMap", 13};
inline constexpr TextId upgradeTime{"haremMap", 15};
inline constexpr TextId timeLeft{"haremMap", 16};

}  // namespace palace::harem::palace_texts
