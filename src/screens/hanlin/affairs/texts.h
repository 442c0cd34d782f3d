/*
 * Gives names to the numbered entries of the "hanlin" text table that the affairs screens use, so
 * that a screen asks for a text by its role. A sentence with a figure inside it is kept as two
 * entries, a start and an end, and the screen joins them around the figure.
 */
#pragma once

#include "core/texts.h"

namespace palace::hanlin::affair_texts {

inline constexpr TextId dispatchesUsed{"hanlin", 254};
inline constexpr TextId exploit{"hanlin", 255};
inline constexpr TextId queuesBusy{"hanlin", 256};
inline constexpr TextId dispatchCivil{"hanlin", 257};
inline constexpr TextId dispatchMilitary{"hanlin", 258};
inline constexpr TextId dispatchGeneral{"hanlin", 259};
inline constexpr TextId dispatchExploit{"hanlin", 260};
// The speed-up box builds its gold title as priceStart, the price, then priceEnd, with no space
// added between them.
inline constexpr TextId priceStart{"hanlin", 261};
inline constexpr TextId priceEnd{"hanlin", 262};
inline constexpr TextId itemEffect{"hanlin", 263};
inline constexpr TextId goldEffect{"hanlin", 264};
inline constexpr TextId itemsOwned{"hanlin", 265};
inline constexpr TextId goldOwned{"hanlin", 266};
// Shown when the player's gold is below the price fixed at opening.
inline constexpr TextId tooLittleGold{"hanlin", 267};
inline constexpr TextId noDispatchesLeft{"hanlin", 268};
inline constexpr TextId tooLittleSilver{"hanlin", 269};
inline constexpr TextId civil{"hanlin", 270};
inline constexpr TextId military{"hanlin", 271};
inline constexpr TextId general{"hanlin", 272};
inline constexpr TextId time{"hanlin", 273};
inline constexpr TextId cost{"hanlin", 274};
inline constexpr TextId running{"hanlin", 275};
inline constexpr TextId done{"hanlin", 276};
inline constexpr TextId expanded{"hanlin", 277};
inline constexpr TextId expandStart{"hanlin", 278};
inline constexpr TextId expandEnd{"hanlin", 279};
inline constexpr TextId expandQuestion{"hanlin", 280};
inline constexpr TextId tooLittleGoldToExpand{"hanlin", 281};
inline constexpr TextId mostQueues{"hanlin", 282};
inline constexpr TextId needsLevelStart{"hanlin", 283};
inline constexpr TextId needsLevelEnd{"hanlin", 284};

}  // namespace palace::hanlin::affair_texts
