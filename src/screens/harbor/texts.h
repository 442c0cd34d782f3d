/*
 * Names the harbour's strings as constants, so that its screens ask for a text by name and not by
 * a bare number. Each id pairs the table "harborScene" with a number in it, and that pair is all
 * that leads to the string. The groups follow the parts of the screen and not the numbers, which
 * therefore jump from group to group.
 */
#pragma once

#include "core/texts.h"

namespace palace::harbor::texts {

// The sea view
inline constexpr TextId noVoyagesLeft{"harborScene", 7};
inline constexpr TextId seaDiplomacy{"harborScene", 19};
// This id and the next are two entries that belong together, like the other Start and End ids that
// have neighbouring numbers.
inline constexpr TextId seaOpensStart{"harborScene", 20};
inline constexpr TextId seaOpensEnd{"harborScene", 21};
inline constexpr TextId awardsHeading{"harborScene", 23};
inline constexpr TextId voyageCost{"harborScene", 24};
inline constexpr TextId voyageTime{"harborScene", 25};
inline constexpr TextId voyagesMade{"harborScene", 26};
// The number 54 stands apart from the 19 to 26 above because it is a place in the table, not an
// order. A constant can move to another group freely, but a new number makes it show another
// string.
inline constexpr TextId voyageHeading{"harborScene", 54};

// The diplomacy item
inline constexpr TextId diplomacyIsFull{"harborScene", 1};
inline constexpr TextId diplomacyAdded{"harborScene", 2};
inline constexpr TextId diplomacyTitle{"harborScene", 3};
inline constexpr TextId diplomacyItemsOwned{"harborScene", 4};
inline constexpr TextId noDiplomacyItem{"harborScene", 5};

// The reward boards
inline constexpr TextId gold{"harborScene", 8};
inline constexpr TextId silver{"harborScene", 9};
inline constexpr TextId fragment{"harborScene", 10};
inline constexpr TextId strategy{"harborScene", 11};
inline constexpr TextId blank{"harborScene", 12};
inline constexpr TextId collectionHeading{"harborScene", 13};
inline constexpr TextId cargoHeading{"harborScene", 14};
inline constexpr TextId silverCargo{"harborScene", 15};
inline constexpr TextId itemCargo{"harborScene", 16};
inline constexpr TextId itemDetailHeading{"harborScene", 17};
inline constexpr TextId itemsOwned{"harborScene", 18};

// The docks
inline constexpr TextId diplomacy{"harborScene", 27};
inline constexpr TextId bagFullTitle{"harborScene", 28};
inline constexpr TextId bagFull{"harborScene", 29};
// The numbers leap from 29 to 47 here, since 30 to 45 are taken by the group for speeding up.
inline constexpr TextId built{"harborScene", 47};
inline constexpr TextId tooLittleGold{"harborScene", 48};
inline constexpr TextId buildPriceEnd{"harborScene", 50};
inline constexpr TextId buildGoldOwned{"harborScene", 51};
inline constexpr TextId dockOpensStart{"harborScene", 52};
inline constexpr TextId dockOpensEnd{"harborScene", 53};

// Speeding up
inline constexpr TextId spedUp{"harborScene", 30};
inline constexpr TextId arrivedBeforeItem{"harborScene", 31};
inline constexpr TextId finished{"harborScene", 32};
inline constexpr TextId arrivedBeforeGold{"harborScene", 33};
inline constexpr TextId rechargeTitle{"harborScene", 34};
inline constexpr TextId recharge{"harborScene", 35};
inline constexpr TextId speedUpTitle{"harborScene", 36};
inline constexpr TextId destination{"harborScene", 37};
inline constexpr TextId shortensStart{"harborScene", 38};
inline constexpr TextId shortensEnd{"harborScene", 39};
inline constexpr TextId speedUpItemsOwned{"harborScene", 40};
inline constexpr TextId noSpeedUpItem{"harborScene", 41};
inline constexpr TextId goldPriceStart{"harborScene", 42};
inline constexpr TextId goldPriceEnd{"harborScene", 43};
inline constexpr TextId finishesAtOnce{"harborScene", 44};
inline constexpr TextId goldOwned{"harborScene", 45};

}  // namespace palace::harbor::texts
