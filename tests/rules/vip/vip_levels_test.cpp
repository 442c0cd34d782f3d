/*
 * Checks the progress towards the next VIP level, the state of the level gifts and the page on
 * which the VIP screen opens. It takes the small tables of RulesTest and replaces the VIP
 * thresholds with four of its own.
 */
#include "rules/vip/vip_levels.h"

#include "rules/small_tables.h"

namespace palace {
namespace {

class VipLevelsTest : public RulesTest {
protected:
    // Thresholds for the levels 0 to 3. They are totals since the start, not the steps between
    // levels.
    VipLevelsTest() { tables.VIPmax = {{.recharge = 0}, {.recharge = 60}, {.recharge = 300}, {.recharge = 600}}; }
};

TEST_F(VipLevelsTest, TheBarShowsTheWayToTheNextLevelAndNoneAtTheTop) {
    const auto start = vipProgress(tables, {.VIPlv = 0, .buyGoldCount = 0});
    ASSERT_TRUE(start);
    EXPECT_EQ(start->needed, 60);
    EXPECT_EQ(start->missing(), 60);
    EXPECT_DOUBLE_EQ(start->ratio(), 0.001);  // a hairline, never an empty bar

    const auto halfway = vipProgress(tables, {.VIPlv = 1, .buyGoldCount = 150});
    EXPECT_EQ(halfway->needed, 300);
    EXPECT_EQ(halfway->missing(), 150);
    // Measured from zero and not from the level's own threshold of 60: 150 / 300.
    EXPECT_DOUBLE_EQ(halfway->ratio(), 0.5);

    EXPECT_FALSE(vipProgress(tables, {.VIPlv = 3, .buyGoldCount = 900}));
}

TEST_F(VipLevelsTest, AGiftCanBeClaimedOnceFromItsLevelOn) {
    state.cost.VIPlv = 5;
    state.VIPGift = {true, false, true};  // the server's list may stop short
    const std::vector<VipGiftState> expected{VipGiftState::Claimed,   VipGiftState::Claimable, VipGiftState::Claimed,
                                             VipGiftState::Claimable, VipGiftState::Claimable, VipGiftState::Locked};
    // Level n is entry n - 1 of the list. Levels 4 and 5 lie past its end and count as not yet
    // claimed.
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(vipGiftState(state, level), expected.at(level - 1)) << level;

    state.cost.VIPlv = 0;
    // The level is checked first: the gift is locked although its entry in the list says claimed.
    EXPECT_EQ(vipGiftState(state, 1), VipGiftState::Locked);
}

TEST_F(VipLevelsTest, ThePagesOpenOnTheClaimedLevelOrTheOwnAboveOne) {
    state.cost.VIPlv = 5;
    EXPECT_EQ(vipOpeningPage(state, 3), 3);
    EXPECT_EQ(vipOpeningPage(state, std::nullopt), 5);
    state.cost.VIPlv = 1;
    EXPECT_EQ(vipOpeningPage(state, std::nullopt), 1);
    state.cost.VIPlv = 0;
    // Pages start at 1, so a player without a VIP level still gets the first one.
    EXPECT_EQ(vipOpeningPage(state, std::nullopt), 1);
}

}  // namespace
}  // namespace palace
