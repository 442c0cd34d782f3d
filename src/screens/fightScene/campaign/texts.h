/*
 * Names the campaign's texts, so that the views refer to a text by its use and not by its number.
 * The numbers have gaps, such as those from 22 to 36, so a new entry's number can't be worked out
 * from its neighbours.
 */
#pragma once

#include "core/texts.h"

namespace palace::campaign::texts {

inline constexpr TextId eliteOpened{"fightScene", 9};
inline constexpr TextId kingMultiple{"fightScene", 10};
inline constexpr TextId ministerMultiple{"fightScene", 11};
inline constexpr TextId silverMultiple{"fightScene", 12};
inline constexpr TextId experienceMultiple{"fightScene", 13};
inline constexpr TextId ministerExperience{"fightScene", 14};
inline constexpr TextId ministerLevel{"fightScene", 15};
inline constexpr TextId retryTitle{"fightScene", 16};
inline constexpr TextId reportLost{"fightScene", 17};
inline constexpr TextId askRetry{"fightScene", 18};
// Takes the place of the day's fraction on a stronghold that has no limit.
inline constexpr TextId unlimited{"fightScene", 19};
inline constexpr TextId staminaCost{"fightScene", 20};
inline constexpr TextId fightsToday{"fightScene", 21};
inline constexpr TextId eliteClosed{"fightScene", 37};
inline constexpr TextId level{"fightScene", 38};
inline constexpr TextId stamina{"fightScene", 39};
inline constexpr TextId experience{"fightScene", 40};
inline constexpr TextId conquerors{"fightScene", 41};
inline constexpr TextId noFightsLeft{"fightScene", 42};
// The sweep list shows this beside the elite heading once the chapter's elite strongholds are
// cleared, and eliteUncleared before that.
inline constexpr TextId eliteSweepHint{"fightScene", 43};
inline constexpr TextId normalSweepHint{"fightScene", 44};
inline constexpr TextId eliteUncleared{"fightScene", 45};
inline constexpr TextId clearEliteFirst{"fightScene", 46};
// Used for the normal heading while the elite part is uncleared; afterwards normalSweepHint takes
// its place.
inline constexpr TextId normalCleared{"fightScene", 47};
inline constexpr TextId noSweepsLeft{"fightScene", 48};
inline constexpr TextId playersHere{"fightScene", 49};
inline constexpr TextId notableDrop{"fightScene", 53};
inline constexpr TextId normal{"fightScene", 54};
inline constexpr TextId elite{"fightScene", 55};
inline constexpr TextId silverGained{"fightScene", 56};
inline constexpr TextId experienceGained{"fightScene", 57};
inline constexpr TextId reward{"fightScene", 58};
inline constexpr TextId possibleDrops{"fightScene", 59};
/// In place of the names while nobody has cleared the chapter.
inline constexpr TextId noConquerors{"fightScene", 60};

}  // namespace palace::campaign::texts
