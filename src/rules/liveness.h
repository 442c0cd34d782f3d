#pragma once

#include <cstddef>

#include "rules/state/events.h"

namespace palace {

/// What one task line adds to the day's score: its points for every count done, below its target too.
Amount livenessPoints(const DailyTasks& tasks, std::size_t line);
[[nodiscard]] bool isLineDone(const DailyTasks& tasks, std::size_t line);

/// The day's score: the sum of what every line adds.
Amount livenessScore(const DailyTasks& tasks);

enum class ChestState { Claimed, Claimable, Locked };
ChestState chestState(const DailyTasks& tasks, const LivenessChest& chest);

/// The chest of this id, or null.
const LivenessChest* findChest(const DailyTasks& tasks, int id);

}  // namespace palace
