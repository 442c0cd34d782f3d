/*
 * Checks what a levy yields and how the number of levies grows back with time. Yields and critical
 * chances are compared with the installed tables, whereas regeneration runs on a cap of 5 and a
 * period of 1800 passed in directly.
 */
#include "rules/levy.h"

#include <gtest/gtest.h>

#include "base/install_paths.h"

namespace palace {
namespace {

const Tables& shipped() {
    // Loaded on the first call and kept for the later ones.
    static const Tables tables = loadTables(defaultTablesDir());
    return tables;
}

TEST(Levy, ScienceRaisesEveryRollAndTheCriticalChance) {
    struct Case {
        int level;
        std::vector<int> science;
        Amount least, most;
        double chance;
    };
    // The first science gives 100 silver at its fourth node and 2% more critical levies at its seventh.
    for (const Case& each : {Case{1, {0}, 1000, 1500, 10}, Case{1, {4}, 1100, 1600, 10}, Case{1, {7}, 1100, 1600, 12},
                             Case{2, {0}, 1150, 1700, 10}}) {
        PlayerState state;
        state.king.level = each.level;
        state.scienceLv = each.science;
        const LevyRoll roll = levyRoll(shipped(), state);
        EXPECT_EQ(roll.least, each.least) << each.science.front();
        EXPECT_EQ(roll.most, each.most) << each.science.front();
        EXPECT_EQ(levyCriticalChance(shipped(), state), each.chance) << each.science.front();
    }

    PlayerState state;
    state.scienceLv = {4};
    EXPECT_TRUE(isLevyYield(shipped(), state, 1600));
    // 5500 is five times 1100, the least that the fourth node allows, while 5000 is five times the
    // 1000 of a king without it.
    EXPECT_TRUE(isForcedLevyYield(shipped(), state, 5500));
    EXPECT_FALSE(isLevyYield(shipped(), state, 1099));
    EXPECT_FALSE(isForcedLevyYield(shipped(), state, 5000));
}

TEST(Levy, ACountAboveTheCapDropsToItWhenThePeriodRunningEnds) {
    struct Case {
        int times;
        Seconds elapsed;
        int timesAfter;
        Seconds elapsedAfter;
    };
    constexpr Seconds period = 1800;
    constexpr Seconds now = 100'000;
    for (const Case& each : {Case{7, 1800, 7, 1800}, Case{7, 1801, 5, 0}, Case{5, 9000, 5, 9000},
                             Case{4, 1800, 4, 1800}, Case{4, 1801, 5, 1}, Case{0, 3700, 2, 100}}) {
        Levy levy{.times = each.times, .time1 = now - each.elapsed};
        // A period must be exceeded, not just reached: 1800 changes nothing and 1801 does. With
        // 3700 elapsed two periods add 2, and time1 moves on by 3600 to leave 100. A count exactly
        // at the cap keeps its time1 however old it is, while 7 falls to 5 and starts again from
        // now.
        regenerateLevies(levy, 5, period, now);
        EXPECT_EQ(levy.times, each.timesAfter) << each.times << ' ' << each.elapsed;
        EXPECT_EQ(now - levy.time1, each.elapsedAfter) << each.times << ' ' << each.elapsed;
    }
}

}  // namespace
}  // namespace palace
