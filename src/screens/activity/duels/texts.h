/*
 * Binds the duel texts to numbered entries of the "activityScene" group, from 42 to 54 with 52
 * unused here. Each constant holds only an id, so a number must stay in step with the entry it
 * points to in that group.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::duel_texts {

inline constexpr TextId hint{"activityScene", 42};
inline constexpr TextId defenceWinRate{"activityScene", 43};
inline constexpr TextId challengesToday{"activityScene", 44};
inline constexpr TextId noRivals{"activityScene", 45};
inline constexpr TextId level{"activityScene", 46};
inline constexpr TextId rivalWinRate{"activityScene", 47};
inline constexpr TextId noFlag{"activityScene", 48};
inline constexpr TextId flagTitle{"activityScene", 49};
inline constexpr TextId flagsNeeded{"activityScene", 50};
inline constexpr TextId flagsOwned{"activityScene", 51};
inline constexpr TextId tooLittleSilver{"activityScene", 53};
inline constexpr TextId refreshPrice{"activityScene", 54};

}  // namespace palace::activity::duel_texts
