/*
 * Scores the day's tasks and tells which chests that score opens. Counts in `livenessStatus` match
 * the lines of `task` by index, and the score is summed anew on each request, so no stored total
 * can fall behind.
 */
#include "rules/liveness.h"

#include <algorithm>

namespace palace {

namespace {

int doneOf(const DailyTasks& tasks, std::size_t line) {
    // The list of counts may be shorter than the list of tasks; a line beyond its end counts as
    // not begun.
    return line < tasks.livenessStatus.size() ? tasks.livenessStatus[line] : 0;
}

}  // namespace

Amount livenessPoints(const DailyTasks& tasks, std::size_t line) {
    return static_cast<Amount>(doneOf(tasks, line)) * tasks.task.at(line).points;
}

bool isLineDone(const DailyTasks& tasks, std::size_t line) {
    return doneOf(tasks, line) >= tasks.task.at(line).target;
}

Amount livenessScore(const DailyTasks& tasks) {
    Amount score = 0;
    for (std::size_t line = 0; line < tasks.task.size(); ++line) score += livenessPoints(tasks, line);
    return score;
}

ChestState chestState(const DailyTasks& tasks, const LivenessChest& chest) {
    // The score is tested first, so a chest listed in `got` still shows as locked while the score
    // is too low.
    if (livenessScore(tasks) < chest.scoreNeeded) return ChestState::Locked;
    const bool isClaimed = std::ranges::find(tasks.got, chest.id) != tasks.got.end();
    return isClaimed ? ChestState::Claimed : ChestState::Claimable;
}

const LivenessChest* findChest(const DailyTasks& tasks, int id) {
    const auto chest = std::ranges::find(tasks.award, id, &LivenessChest::id);
    return chest == tasks.award.end() ? nullptr : &*chest;
}

}  // namespace palace
