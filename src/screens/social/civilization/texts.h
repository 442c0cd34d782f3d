/*
 * Names the texts of this feature by their numbers in the "civilization" list. The numbers run
 * from 1 to 29 without a gap or repeat, though not in the order below, which groups them by where
 * they are shown.
 */
#pragma once

#include <array>

#include "core/texts.h"

namespace palace::civilization::texts {

// The overview's totals, by attribute
inline constexpr std::array<TextId, 7> attributes{{{"civilization", 1},
                                                   {"civilization", 2},
                                                   {"civilization", 3},
                                                   {"civilization", 4},
                                                   {"civilization", 5},
                                                   {"civilization", 6},
                                                   {"civilization", 7}}};
// Follows the tier's number on the grid's cells; the header uses tierTitle for the same purpose.
inline constexpr TextId tierName{"civilization", 8};

// A node's toast
inline constexpr TextId everyMinister{"civilization", 9};
// This and the next four are prefixes to a value, chosen by effect slot in nodeToast, which also
// adds any percent sign.
inline constexpr TextId experienceBonus{"civilization", 10};
inline constexpr TextId levySilverBonus{"civilization", 11};
inline constexpr TextId levyCriticalBonus{"civilization", 12};
inline constexpr TextId damageCut{"civilization", 13};
inline constexpr TextId consortChance{"civilization", 14};
inline constexpr TextId skillName{"civilization", 15};
inline constexpr TextId skillChance{"civilization", 16};

// The header and the bottom bar
inline constexpr TextId tierTitle{"civilization", 17};
inline constexpr TextId progress{"civilization", 18};
inline constexpr TextId points{"civilization", 24};
inline constexpr TextId lightCost{"civilization", 25};
// Start and end enclose a number put in at run time, here the nodes needed and below the king's
// level, so neither half reads alone.
inline constexpr TextId tooFewLitStart{"civilization", 26};
inline constexpr TextId tooFewLitEnd{"civilization", 27};
inline constexpr TextId kingTooLowStart{"civilization", 28};
inline constexpr TextId kingTooLowEnd{"civilization", 29};

// The diplomacy item
inline constexpr TextId pointsAreFull{"civilization", 19};
inline constexpr TextId pointsAdded{"civilization", 20};
inline constexpr TextId itemHeading{"civilization", 21};
inline constexpr TextId itemsOwned{"civilization", 22};
// Comes straight after the item's title.
inline constexpr TextId noItem{"civilization", 23};

}  // namespace palace::civilization::texts
