#pragma once

#include <vector>

#include "rules/tables/tables.h"

namespace palace {

struct ScienceEffects {
    Attributes attributes;  ///< added to every minister
    Table<double> effects;  ///< by kind of effect
    Table<double> skills;   ///< by minister skill: its trigger bonus
};

/// Sums every node up to the level reached in each science.
ScienceEffects scienceEffect(const Tables& tables, const std::vector<int>& levels);

}  // namespace palace
