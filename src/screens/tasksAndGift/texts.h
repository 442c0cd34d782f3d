#pragma once

#include "core/texts.h"

namespace palace::tasks {

namespace texts {

inline constexpr TextId dailyReward{"tasksAndGift", 4};
inline constexpr TextId noDailyTask{"tasksAndGift", 6};
inline constexpr TextId growthReward{"tasksAndGift", 16};
inline constexpr TextId notReached{"tasksAndGift", 17};
inline constexpr TextId noGrowthGift{"tasksAndGift", 18};
inline constexpr TextId levelGoal{"tasksAndGift", 19};  ///< after the level that a goal names

}  // namespace texts

}  // namespace palace::tasks
