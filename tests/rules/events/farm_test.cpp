/*
 * Checks how a crop's shown state follows from its stored state, seed and times, and which picture
 * goes with a seed and state. The current time is an argument, so the exact second of a change can
 * be tested from both sides.
 */
#include "rules/events/farm.h"

#include <gtest/gtest.h>

namespace palace {
namespace {

TEST(Farm, AGrowingCropShowsItsMiddleGrowthAndRipensOnTime) {
    constexpr Seconds start = 1000;
    constexpr Seconds ripe = start + 3600;
    struct Case {
        int seed;
        Seconds now;
        PlotState shown;
    };
    // Seed 83 turns at 2400 of its 3600 seconds, two thirds of the way; seeds 84 and 86 still show
    // Growing one second before they ripen.
    for (const auto& [seed, now, shown] : {
             Case{83, start + 2399, PlotState::Growing},
             Case{83, start + 2400, PlotState::Middle},
             Case{83, ripe - 1, PlotState::Middle},
             Case{83, ripe, PlotState::Ripe},
             Case{84, ripe - 1, PlotState::Growing},
             Case{86, ripe - 1, PlotState::Growing},
             // A seed of no crop never reaches its middle growth, but still ripens.
             Case{99, ripe - 1, PlotState::Growing},
             Case{0, ripe, PlotState::Ripe},
         }) {
        EXPECT_EQ(cropGrowState(PlotState::Growing, seed, start, ripe, now), shown) << seed << " at " << now;
    }
}

TEST(Farm, OnlyAGrowingCropChangesOfItself) {
    // Time 100 is far past the ripening time of 10, so a state other than Growing must come back
    // unchanged.
    for (const PlotState stored : {PlotState::Empty, PlotState::Middle, PlotState::Ripe, PlotState::Raided}) {
        EXPECT_EQ(cropGrowState(stored, 82, 0, 10, 100), stored);
    }
}

TEST(Farm, PicturesFollowTheSeedAndTheState) {
    // Pictures are shared between seeds: 83 borrows the growing picture of 82, and 86 its raided
    // one. Seeds 81 and 87 have none and give an empty name.
    EXPECT_EQ(cropPicture(83, PlotState::Growing), "82_0");
    EXPECT_EQ(cropPicture(83, PlotState::Middle), "83_1");
    EXPECT_EQ(cropPicture(86, PlotState::Growing), "86_0");
    EXPECT_EQ(cropPicture(86, PlotState::Raided), "82_3");
    EXPECT_EQ(cropPicture(81, PlotState::Ripe), "");
    EXPECT_EQ(cropPicture(87, PlotState::Ripe), "");
    EXPECT_EQ(cropPicture(82, PlotState::Empty), "");
}

}  // namespace
}  // namespace palace
