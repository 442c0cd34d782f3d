/*
 * Gives names to the pirate screens' texts, so that the code asks for a meaning and not for a
 * number. A TextId pairs the group "wokouInvade" with a number in it, and a scene passes it to
 * `text` to get the words. Some entries are fragments that the scenes join around a number, so
 * their wording and the joining code depend on each other.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::pirate_texts {

// The battlefield
inline constexpr TextId prizeClaimed{"wokouInvade", 1};
inline constexpr TextId battleItemCount{"wokouInvade", 2};
inline constexpr TextId messageTitle{"wokouInvade", 3};
inline constexpr TextId reportStruck{"wokouInvade", 4};
inline constexpr TextId reportPoints{"wokouInvade", 5};
inline constexpr TextId killedByOther{"wokouInvade", 6};
inline constexpr TextId fightOver{"wokouInvade", 7};
// The numbering goes from 7 to 10 here; the number, not the position in this list, picks the text.
inline constexpr TextId reviveTitle{"wokouInvade", 10};
inline constexpr TextId reviveCostStart{"wokouInvade", 11};
inline constexpr TextId reviveCostEnd{"wokouInvade", 12};
inline constexpr TextId goldOwned{"wokouInvade", 13};
inline constexpr TextId tooLittleGold{"wokouInvade", 14};
inline constexpr TextId readyAgain{"wokouInvade", 15};
inline constexpr TextId bossName{"wokouInvade", 16};
inline constexpr TextId totalDamage{"wokouInvade", 17};
// The prizes and the ranking
inline constexpr TextId killPrize{"wokouInvade", 18};
// Stands before a single place's number, with placeEnd after it.
inline constexpr TextId placeStart{"wokouInvade", 19};
inline constexpr TextId placeEnd{"wokouInvade", 20};
// Follows a range such as "4-10".
inline constexpr TextId placesEnd{"wokouInvade", 21};
// Follows the first place of the last band, whose end is not shown.
inline constexpr TextId placesAndBelow{"wokouInvade", 22};
inline constexpr TextId claimAfterwards{"wokouInvade", 23};
inline constexpr TextId prizeItemCount{"wokouInvade", 24};
inline constexpr TextId placeColumn{"wokouInvade", 25};
inline constexpr TextId nameColumn{"wokouInvade", 26};
inline constexpr TextId damageColumn{"wokouInvade", 27};
inline constexpr TextId ownPlace{"wokouInvade", 28};
// Takes the place of the number when the player's rank is 0.
inline constexpr TextId unranked{"wokouInvade", 29};
inline constexpr TextId ownDamage{"wokouInvade", 30};
// The front page
inline constexpr TextId comesAtStart{"wokouInvade", 31};
inline constexpr TextId comesAtEnd{"wokouInvade", 32};
inline constexpr TextId startsIn{"wokouInvade", 33};
inline constexpr TextId invasionOver{"wokouInvade", 34};
inline constexpr TextId levelStart{"wokouInvade", 35};
inline constexpr TextId levelEnd{"wokouInvade", 36};
inline constexpr TextId outsideWindow{"wokouInvade", 37};
inline constexpr TextId killer{"wokouInvade", 38};
inline constexpr TextId leaders{"wokouInvade", 39};

}  // namespace palace::activity::pirate_texts
