/*
 * Names entries of one text table, imperialGarden, so that the nursery's code asks for a constant
 * instead of repeating a table name and a number. A constant holds only that table name and
 * number, not the words themselves, and is fixed at compile time. The groups follow the place of
 * use and not the table's order, so the numbers jump about. From 2 to 59 each number but 16 is
 * taken exactly once, which is worth keeping when a constant is added.
 */
#pragma once

#include "core/texts.h"

namespace palace::prince::texts {

inline constexpr TextId emptyNursery{"imperialGarden", 22};
inline constexpr TextId seatsLabel{"imperialGarden", 49};

// The rows
inline constexpr TextId ability{"imperialGarden", 9};
inline constexpr TextId babyName{"imperialGarden", 47};
inline constexpr TextId childhoodLeft{"imperialGarden", 48};
inline constexpr TextId asksForName{"imperialGarden", 45};
// Entries 45 and 46 are separate texts, so a caller can set a value of its own between them.
inline constexpr TextId asksForNameEnd{"imperialGarden", 46};
inline constexpr TextId juvenileLeft{"imperialGarden", 44};

// The child's page
inline constexpr TextId pageJuvenileLeft{"imperialGarden", 8};
inline constexpr TextId pageAbilityNote{"imperialGarden", 10};
inline constexpr TextId pageMother{"imperialGarden", 11};
inline constexpr TextId pageMotherNote{"imperialGarden", 12};
inline constexpr TextId pageRankNote{"imperialGarden", 13};
inline constexpr TextId pageRankNoteEnd{"imperialGarden", 14};
inline constexpr TextId pageFostered{"imperialGarden", 15};

// Speeding up
inline constexpr TextId spedUpByItem{"imperialGarden", 23};
inline constexpr TextId grownBeforeItem{"imperialGarden", 24};
inline constexpr TextId grownForGold{"imperialGarden", 25};
inline constexpr TextId grownBeforeGold{"imperialGarden", 26};
// Speeding up, naming and adding a seat each have their own pair about gold, 27 and 28 here, 5 and
// 6, 55 and 56, so the wording of one can change without touching the others.
inline constexpr TextId speedUpGoldShort{"imperialGarden", 27};
inline constexpr TextId speedUpRecharge{"imperialGarden", 28};
inline constexpr TextId speedUpTitle{"imperialGarden", 29};
inline constexpr TextId itemRemoves{"imperialGarden", 30};
inline constexpr TextId itemsOwned{"imperialGarden", 31};
inline constexpr TextId noItem{"imperialGarden", 32};
inline constexpr TextId goldPriceStart{"imperialGarden", 33};
inline constexpr TextId goldPriceEnd{"imperialGarden", 34};
inline constexpr TextId timeLeft{"imperialGarden", 35};
inline constexpr TextId goldOwned{"imperialGarden", 36};

// Naming
inline constexpr TextId forbiddenCharacter{"imperialGarden", 2};
inline constexpr TextId noName{"imperialGarden", 3};
inline constexpr TextId nameTaken{"imperialGarden", 4};
inline constexpr TextId namingGoldShort{"imperialGarden", 5};
inline constexpr TextId namingRecharge{"imperialGarden", 6};
inline constexpr TextId nameTooLong{"imperialGarden", 7};

// Plays
inline constexpr TextId playCooling{"imperialGarden", 42};
inline constexpr TextId noPlaysLeft{"imperialGarden", 43};

// Ennoblement and the peerage
inline constexpr TextId peerAbility{"imperialGarden", 17};
inline constexpr TextId noneHolds{"imperialGarden", 18};
inline constexpr TextId ennobledSons{"imperialGarden", 19};
inline constexpr TextId ennobledDaughters{"imperialGarden", 20};
inline constexpr TextId totalAbility{"imperialGarden", 21};
// The order of the entries, 37 to 41, is the order in which a loop over the array meets them. The
// outermost braces are the array's, the next its inner C array's and the innermost each TextId's.
// A sixth entry does not compile until the 5 is raised as well.
inline constexpr std::array<TextId, 5> certificateLines{{{"imperialGarden", 37},
                                                         {"imperialGarden", 38},
                                                         {"imperialGarden", 39},
                                                         {"imperialGarden", 40},
                                                         {"imperialGarden", 41}}};

// Seats
inline constexpr TextId noMoreSeats{"imperialGarden", 50};
inline constexpr TextId kingLevelStart{"imperialGarden", 51};
// Goes with entry 51 as 54 goes with 53: a start and an end are renumbered together, or halves of
// different sentences meet.
inline constexpr TextId kingLevelEnd{"imperialGarden", 52};
inline constexpr TextId vipStart{"imperialGarden", 53};
inline constexpr TextId vipEnd{"imperialGarden", 54};
inline constexpr TextId seatGoldShort{"imperialGarden", 55};
inline constexpr TextId seatRecharge{"imperialGarden", 56};
inline constexpr TextId seatAdded{"imperialGarden", 57};
inline constexpr TextId seatQuestion{"imperialGarden", 58};
inline constexpr TextId seatPrice{"imperialGarden", 59};

}  // namespace palace::prince::texts
