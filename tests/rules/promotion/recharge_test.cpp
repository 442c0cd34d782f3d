/*
 * Checks what a credited recharge does to the player: the gold total, the money spent, the VIP
 * level and the allowances that come with it. The level follows the running count of gold bought,
 * and a rise adds the difference between the rows of the old and the new level. The fixture's
 * starting allowances differ from the table's numbers, so adding a difference can be told from
 * overwriting with a row.
 */
#include "rules/promotion/recharge.h"

#include "rules/small_tables.h"

namespace palace::promotion {
namespace {

class RechargeTest : public RulesTest {
protected:
    RechargeTest() {
        // Levels 0 to 3 at 0, 100, 300 and 600 gold bought. Level 3 gives no more levies than level 2.
        tables.VIPmax = {{.recharge = 0, .levy = {.times = 0, .strongly = 1}, .energyNum = 2},
                         {.recharge = 100, .levy = {.times = 1, .strongly = 1}, .energyNum = 3},
                         {.recharge = 300, .levy = {.times = 3, .strongly = 2}, .energyNum = 5},
                         {.recharge = 600, .levy = {.times = 3, .strongly = 1}, .energyNum = 5}};
        state.cost = {.gold = 50, .VIPlv = 0, .isDouble = true, .rechargeRMB = 6, .buyGoldCount = 20};
        state.levy = {.times = 4, .compelLevyTimes = 1, .compelLevyTimesMax = 5};
        state.buyTiliCount = 1;
    }
};

TEST_F(RechargeTest, ALevelReachedAddsTheDifferenceOfItsRowOnce) {
    // Gold is the new total and replaces the 50. The level comes from 20 + 300 = 320 gold bought,
    // which passes 300; the 600 of AddGold would have given level 3.
    const VipRise rise = creditRecharge(tables, state, {.AddGold = 600, .Gold = 650, .Money = 30, .BuyGold = 300});
    EXPECT_EQ(rise.from, 0);
    EXPECT_EQ(rise.to, 2);
    EXPECT_EQ(state.cost, (Cost{.gold = 650, .VIPlv = 2, .isDouble = false, .rechargeRMB = 36, .buyGoldCount = 320}));
    // Between the rows of levels 0 and 2: 3 levies, 1 forced levy, 3 stamina purchases.
    EXPECT_EQ(state.levy.times, 7);
    EXPECT_EQ(state.levy.compelLevyTimes, 2);
    // The forced levies left and their maximum rise together, by 2 − 1 = 1.
    EXPECT_EQ(state.levy.compelLevyTimesMax, 6);
    EXPECT_EQ(state.buyTiliCount, 4);
}

TEST_F(RechargeTest, ARowWithLessGivesNothingAndTakesNothing) {
    state.cost.VIPlv = 2;
    state.cost.buyGoldCount = 500;
    // 500 + 100 reaches level 3 exactly. Its row has one forced levy fewer than level 2, and that
    // difference of −1 is not applied.
    creditRecharge(tables, state, {.Gold = 80, .BuyGold = 100});
    EXPECT_EQ(state.cost.VIPlv, 3);
    EXPECT_EQ(state.levy.times, 4);
    EXPECT_EQ(state.levy.compelLevyTimes, 1);
    EXPECT_EQ(state.levy.compelLevyTimesMax, 5);
    EXPECT_EQ(state.buyTiliCount, 1);
}

TEST_F(RechargeTest, NoGoldBoughtStillTakesTheTotalAndEndsTheDoubling) {
    state.cost.VIPlv = 1;  // above what the gold bought would give: the level never falls
    creditRecharge(tables, state, {.AddGold = 10, .Gold = 60, .BuyGold = 0});
    EXPECT_EQ(state.cost, (Cost{.gold = 60, .VIPlv = 1, .isDouble = false, .rechargeRMB = 6, .buyGoldCount = 20}));
    // Without a running event, a recharge does not create one.
    EXPECT_FALSE(state.recharge);
}

TEST_F(RechargeTest, TheRebateCountsTheGoldBoughtAndOnlyTheNamedBlessingChanges) {
    state.recharge = RechargeEvent{.BuyGoldCount = 40};
    state.blessingBuff = {.buff_small = {.bought = true, .endTime = 900}, .buff_big = {}};
    const Blessing big{.bought = true, .endTime = 5000};
    creditRecharge(tables, state, {.AddGold = 200, .Gold = 250, .BuyGold = 100, .buff_big = big});
    // 40 + 100: the rebate counts BuyGold, not the 200 of AddGold.
    EXPECT_EQ(state.recharge->BuyGoldCount, 140);
    EXPECT_EQ(state.blessingBuff, (BlessingBuff{.buff_small = {.bought = true, .endTime = 900}, .buff_big = big}));
}

}  // namespace
}  // namespace palace::promotion
