/*
 * Checks how daily task counts turn into points and when a chest can be claimed, on a two-line
 * fixture whose counts the chest test later lowers.
 */
#include "rules/liveness.h"

#include <gtest/gtest.h>

namespace palace {
namespace {

/// Line A: 3 done of 5 at 10 points; line B: 2 done of 2 at 5 points.
DailyTasks twoLines() {
    return {.task = {{"A", 5, 10}, {"B", 2, 5}}, .livenessStatus = {3, 2}, .award = {}, .got = {}};
}

TEST(Liveness, EveryCountDoneAddsItsPointsBeforeTheTargetToo) {
    const DailyTasks tasks = twoLines();
    EXPECT_EQ(livenessPoints(tasks, 0), 30);
    EXPECT_EQ(livenessPoints(tasks, 1), 10);
    EXPECT_EQ(livenessScore(tasks), 40);
    EXPECT_FALSE(isLineDone(tasks, 0));
    EXPECT_TRUE(isLineDone(tasks, 1));
}

TEST(Liveness, AChestOpensAtItsScoreAndOnlyOnce) {
    DailyTasks tasks = twoLines();
    const LivenessChest chest{.id = 3, .scoreNeeded = 40, .silver = 100, .gold = 5};
    EXPECT_EQ(chestState(tasks, chest), ChestState::Claimable);
    tasks.got = {3};
    EXPECT_EQ(chestState(tasks, chest), ChestState::Claimed);
    // One task fewer on line B drops the score from 40 to 30 + 1 × 5 = 35, so the thresholds 36
    // and 35 below lie just above it and exactly on it.
    tasks.livenessStatus = {3, 1};
    tasks.got = {};
    EXPECT_EQ(livenessScore(tasks), 35);
    EXPECT_EQ(chestState(tasks, {.id = 3, .scoreNeeded = 36}), ChestState::Locked);
    EXPECT_EQ(chestState(tasks, {.id = 3, .scoreNeeded = 35}), ChestState::Claimable);
}

}  // namespace
}  // namespace palace
