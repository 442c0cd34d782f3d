/*
 * Buys from the shop and claims a VIP gift through the client, comparing the role's gold, silver
 * and item counts before and after. Each test enters a role first, and earlier requests change
 * what later ones may do, so the order of the sends matters.
 */
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using testing::ElementsAre;

class Shop : public RealmTest {};

TEST_F(Shop, AShelfItemCostsItsPriceAndNothingElseIsSold) {
    enterAsNewRole();
    const Amount gold = roleInfo("Gold");
    const Amount held = itemCount(item::stamina);
    const JsonReader bought = client.send("8001", fmt::format("Type={}&Num=1", item::stamina));
    ASSERT_TRUE(succeeded(bought));
    EXPECT_EQ(bought.amount("Gold"), gold - 45);
    EXPECT_EQ(roleInfo("Gold"), gold - 45);
    EXPECT_EQ(itemCount(item::stamina), held + 1);
    // One at a time, off the shelf, and not on credit.
    EXPECT_TRUE(isRefused("8001", fmt::format("Type={}&Num=2", item::stamina)));
    EXPECT_TRUE(isRefused("8001", "Type=9&Num=1"));
    // Spends the purse down until less than 45 is left: with 100 after the first purchase, two
    // more follow and 10 remains. The final request is then refused for want of gold.
    for (Amount left = gold - 45; left >= 45; left -= 45)
        client.send("8001", fmt::format("Type={}&Num=1", item::stamina));
    EXPECT_TRUE(isRefused("8001", fmt::format("Type={}&Num=1", item::stamina)));
}

TEST_F(Shop, AVipGiftIsGivenOnceAndOnlyFromItsLevel) {
    start = RoleStart::Patron;
    client.enterAs("貴客");
    const Amount silver = roleInfo("Silver");
    EXPECT_TRUE(isRefused("12003", "VipGiftLv=2"));
    EXPECT_TRUE(isRefused("12003", "VipGiftLv=0"));
    const JsonReader claimed = client.send("12003", "VipGiftLv=1");
    ASSERT_TRUE(succeeded(claimed));
    EXPECT_EQ(claimed["GameObject"].size(), 2U);
    EXPECT_EQ(roleInfo("Silver"), silver + 20000);
    EXPECT_TRUE(isRefused("12003", "VipGiftLv=1"));
    EXPECT_THAT(look()["VipGiftStatus"].integers(), testing::Contains(1));
}

}  // namespace
}  // namespace palace::realm
