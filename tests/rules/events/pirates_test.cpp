/*
 * Checks the rules behind a timed boss event: its stage, the health bar, when prizes can be
 * claimed, how they are listed and how long a revival takes. Times are plain seconds passed in by
 * the tests, sharing one window from 1000 to 5000. A player's place selects a band row, and that
 * row then decides what moves to the front of the prize list.
 */
#include "rules/events/pirates.h"

#include <gtest/gtest.h>

namespace palace {
namespace {

constexpr Seconds start = 1000;
constexpr Seconds end = 5000;

TEST(Pirates, PageStageFollowsTheWindowAndTheBoss) {
    struct Case {
        Seconds now;
        int isKilled;
        InvasionStage stage;
    };
    // The start second is inside the window and the end second is not. A closed fight, or a value
    // with no meaning such as 7, gives Neither even while the window runs.
    for (const auto& [now, isKilled, stage] : std::vector<Case>{{start, bossAlive, InvasionStage::Open},
                                                                {start - 1, bossAlive, InvasionStage::NotStarted},
                                                                {start + 10, bossKilled, InvasionStage::Over},
                                                                {end, bossAlive, InvasionStage::Over},
                                                                {start + 10, fightClosed, InvasionStage::Neither},
                                                                {start + 10, 7, InvasionStage::Neither}}) {
        EXPECT_EQ(invasionStage(start, end, now, isKilled), stage) << now << " " << isKilled;
    }
}

TEST(Pirates, BossHealthIsNeverShownEmptyNorTooThin) {
    // Zero and below become 0.0001, small shares are raised to 0.03, and an unknown health shows a
    // full bar.
    EXPECT_DOUBLE_EQ(shownBossHealth(0), 0.0001);
    EXPECT_DOUBLE_EQ(shownBossHealth(-2), 0.0001);
    EXPECT_DOUBLE_EQ(shownBossHealth(0.02), 0.03);
    EXPECT_DOUBLE_EQ(shownBossHealth(0.01), 0.03);
    EXPECT_DOUBLE_EQ(shownBossHealth(0.5), 0.5);
    EXPECT_DOUBLE_EQ(shownBossHealth(std::nullopt), 1);
}

TEST(Pirates, PrizesAreClaimableOutsideTheRunningWindowOrOnceTheBossIsDead) {
    EXPECT_FALSE(prizesClaimable(bossAlive, start, end, start + 1));
    EXPECT_TRUE(prizesClaimable(bossKilled, start, end, start + 1));
    // For prizes the start second still counts as outside the running window, although the page
    // stage is Open then.
    EXPECT_TRUE(prizesClaimable(bossAlive, start, end, start));
    EXPECT_TRUE(prizesClaimable(bossAlive, start, end, start - 100));
    EXPECT_TRUE(prizesClaimable(bossAlive, start, end, end));
}

TEST(Pirates, RankFindsItsBandAndAPlaceInNoneFindsNothing) {
    const std::vector<PlaceBand> bands{{1, 1}, {2, 3}, {4, 10}, {11, 50}};
    // Rows are counted from 1 because row 0 is the kill row; both ends of a band belong to it, so
    // place 50 is in row 4.
    EXPECT_EQ(bandRowOf(bands, 1), 1U);
    EXPECT_EQ(bandRowOf(bands, 7), 3U);
    EXPECT_EQ(bandRowOf(bands, 50), 4U);
    EXPECT_EQ(bandRowOf(bands, 0), std::nullopt);
    EXPECT_EQ(bandRowOf(bands, 51), std::nullopt);
}

TEST(Pirates, PlayersOwnRowsComeFirstOnceClaimable) {
    using Order = std::vector<std::size_t>;
    // The kill row, then the bands 1-1, 2-3, 4-10 and 11-50; place 7 is in the 4-10 band.
    EXPECT_EQ(prizeListOrder(5, 3, true, true), (Order{0, 3, 1, 2, 4}));
    // The third argument keeps the kill row ahead of the player's band; without it row 3 goes
    // first. The fourth allows reordering at all.
    EXPECT_EQ(prizeListOrder(5, 3, false, true), (Order{3, 0, 1, 2, 4}));
    EXPECT_EQ(prizeListOrder(5, 3, true, false), (Order{0, 1, 2, 3, 4}));
    EXPECT_EQ(prizeListOrder(5, std::nullopt, true, true), (Order{0, 1, 2, 3, 4}));
}

TEST(Pirates, ReviveCooldownRunsSevenSecondsPastTheServersAndNoneBeforeTheFirstBlow) {
    // 20 + 7 seconds less the 5 already passed leave 22; after 30 seconds the result is 0, not -3.
    EXPECT_EQ(reliveSecondsLeft(20, 995, 1000), 22);
    EXPECT_EQ(reliveSecondsLeft(20, 970, 1000), 0);
    EXPECT_EQ(reliveSecondsLeft(20, 1000, 1000), 27);
    EXPECT_EQ(reliveSecondsLeft(20, std::nullopt, 1000), 0);
}

}  // namespace
}  // namespace palace
