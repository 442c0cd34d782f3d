#pragma once

#include "base/random.h"
#include "rules/state/harem.h"
#include "rules/tables/tables.h"

namespace palace {

/// How many portraits a newborn may have.
inline constexpr int childPortraits = 5;
/// What a birth adds to the emperor's diplomacy, by the child's star.
inline constexpr int birthDiplomacyPerStar = 5;

struct Birth {
    int star = 1;
    BeautyKey mother{};
    Seconds serverNow = 0;
    Seconds deviceClock = 0;  ///< seeds the draws, so two births in one second are alike
};

/// Draws a newborn's portrait, sex and aptitude. The child is still to be named and stored.
Child birthChildren(const Tables& tables, Random& random, const Birth& birth);

}  // namespace palace
