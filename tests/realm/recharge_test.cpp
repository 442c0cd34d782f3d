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
    // A check answers 0 for a credited order and 1 for a pending one, so its refusals take neither.
    const Amount gold = roleInfo("Gold");
    for (const char* order : {"OrderID=A1&Area=1&ThirdID=&RMB=50", "OrderID=A1&Area=1&ThirdID=&RMB=50", "RMB=50"}) {
        const JsonReader checked = client.send("12004", order);
        EXPECT_EQ(checked.integer("Stat"), -1) << order;
        EXPECT_FALSE(checked.textOr("Message", "").empty());
    }
    EXPECT_EQ(roleInfo("Gold"), gold);
}

}  // namespace
}  // namespace palace::realm
