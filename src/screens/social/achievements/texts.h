/*
 * Keys for the achievement screen's texts, each made of the group `achieveScene1` and a number.
 */
#pragma once

#include "core/texts.h"

namespace palace::achievements::texts {

inline constexpr TextId reward{"achieveScene1", 1};
inline constexpr TextId itemBefore{"achieveScene1", 2};
inline constexpr TextId itemAfter{"achieveScene1", 3};
inline constexpr TextId progress{"achieveScene1", 4};

}  // namespace palace::achievements::texts
