#include <gtest/gtest.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class Recharge : public RealmTest {};

TEST_F(Recharge, TheFirstRechargeGiftIsGivenOnceAndOnlyAfterAPurchase) {
    enterAsNewRole();
    EXPECT_TRUE(isRefused("18005"));

    start = RoleStart::Payer;
    const JsonReader login = client.enterAs("富戶");
    EXPECT_EQ(login.integer("IsFirstPay"), 0);
    EXPECT_EQ(login.integer("IsGotFirstPayGift"), 0);
    EXPECT_EQ(login["RoleInfo"].number("RechargeRMB"), 30);
    EXPECT_EQ(login["RoleInfo"].amount("BuyGoldCount"), 300);
    const Amount silver = roleInfo("Silver");
    const Amount stamina = itemCount(item::stamina);

    const JsonReader claimed = client.send("18005");
    ASSERT_TRUE(succeeded(claimed));
    EXPECT_EQ(claimed["GameObject"].size(), 4U);
    EXPECT_EQ(roleInfo("Silver"), silver + 100'000);
    EXPECT_EQ(itemCount(item::stamina), stamina + 5);
    EXPECT_EQ(look().integer("IsGotFirstPayGift"), 1);
    EXPECT_TRUE(isRefused("18005"));
}

// This server has no payment pages, so no role has an order, and asking about one credits nothing, however often.
TEST_F(Recharge, NoWebOrderIsEverCredited) {
    enterAsNewRole();
    for (const char* tab : {"IsSucess=0", "IsSucess=1"}) {
        const JsonReader listed = client.send("12002", tab);
        ASSERT_TRUE(succeeded(listed));
        EXPECT_EQ(listed["List"].size(), 0U);
    }
    EXPECT_TRUE(isRefused("12002", "IsSucess=2"));
    const Amount gold = roleInfo("Gold");
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(isRefused("12004", "OrderID=A1&Area=1&ThirdID=&RMB=50"));
    }
    EXPECT_EQ(roleInfo("Gold"), gold);
}

}  // namespace
}  // namespace palace::realm
