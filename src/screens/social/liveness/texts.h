/*
 * Names the liveness texts by group and number; the scene and the chest box look them up with
 * `text`.
 */
#pragma once

#include "core/texts.h"

namespace palace::liveness::texts {

// Serves both as the score's label and after each task's points.
inline constexpr TextId points{"dailyTaskScene", 1};
inline constexpr TextId chestNeeds{"dailyTaskScene", 2};
inline constexpr TextId chestNeedsEnd{"dailyTaskScene", 3};
inline constexpr TextId gold{"dailyTaskScene", 4};
inline constexpr TextId silver{"dailyTaskScene", 5};

}  // namespace palace::liveness::texts
