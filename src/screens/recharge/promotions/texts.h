/*
 * Gives the promotion tabs names for the texts they show: each id pairs a text group with a number
 * in that group. Most ids point into the group shared with the events, and the VIP packs add a few
 * from a second group.
 */
#pragma once

#include "core/texts.h"

namespace palace::promotions::texts {

// The promotions share their wordings with the events.
inline constexpr TextId lostConnection{"activityScene", 12};
inline constexpr TextId reconnect{"activityScene", 13};
inline constexpr TextId offersRefreshed{"activityScene", 14};
inline constexpr TextId owned{"activityScene", 16};
inline constexpr TextId price{"activityScene", 17};
inline constexpr TextId tooLittleGold{"activityScene", 18};
inline constexpr TextId tooLittleSilver{"activityScene", 19};
inline constexpr TextId noEvent{"activityScene", 20};
inline constexpr TextId goldBought{"activityScene", 21};
inline constexpr TextId countdown{"activityScene", 22};
inline constexpr TextId use{"activityScene", 23};
inline constexpr TextId held{"activityScene", 24};
inline constexpr TextId buyInTotal{"activityScene", 25};
inline constexpr TextId count{"activityScene", 27};
inline constexpr TextId notReached{"activityScene", 28};
inline constexpr TextId notReachedYet{"activityScene", 29};

// The VIP packs' own.
inline constexpr TextId packPrice{"promotionScene", 1};
// Stands for a pack whose VIP level is 0, in the spot where the other packs name their level.
inline constexpr TextId oncePerDay{"promotionScene", 2};
/// After "VIP" and the level.
inline constexpr TextId fromVipLevel{"promotionScene", 3};

}  // namespace palace::promotions::texts
