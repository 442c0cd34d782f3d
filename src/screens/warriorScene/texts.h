/*
 * Names the arena's strings by section and number, so that the views can look them up without bare
 * numbers. The numbers have to agree with the string table, while the order of the lines here has
 * no effect.
 */
#pragma once

#include "core/texts.h"

namespace palace::arena::texts {

inline constexpr std::string_view section = "warriorScene";

inline constexpr TextId useItem{section, 1};
inline constexpr TextId useItemEnd{section, 2};
inline constexpr TextId forOneMoreChallenge{section, 3};
inline constexpr TextId itemsHeld{section, 4};
inline constexpr TextId payGold{section, 5};
inline constexpr TextId goldPrice{section, 6};
inline constexpr TextId goldHeld{section, 7};
inline constexpr TextId tooLittleGold{section, 8};
inline constexpr TextId income{section, 9};
// An id ending in End holds the words after a figure, as here after the income.
inline constexpr TextId incomeEnd{section, 10};
inline constexpr TextId ownPoints{section, 11};
inline constexpr TextId rankingHint{section, 12};
inline constexpr TextId triesLeft{section, 13};
// For the footer of the points view; the player's row in the ranking uses ownPoints.
inline constexpr TextId myPoints{section, 14};
inline constexpr TextId cost{section, 15};
inline constexpr TextId costEnd{section, 16};
inline constexpr TextId rankNeeded{section, 17};
inline constexpr TextId rankNeededEnd{section, 18};
inline constexpr TextId awardCount{section, 19};
inline constexpr TextId awardCountEnd{section, 20};
inline constexpr TextId opponent{section, 21};
// The code adds the level and a closing bracket after this text.
inline constexpr TextId opponentLevel{section, 22};
inline constexpr TextId noTriesLeft{section, 23};
inline constexpr TextId level{section, 24};
inline constexpr TextId noReports{section, 25};

}  // namespace palace::arena::texts
