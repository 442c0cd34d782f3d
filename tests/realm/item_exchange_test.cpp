/*
 * Makes exchanges with 34002 until they are refused, once for the limit of times and once for want
 * of gems, and checks what they cost through the role's gold, its gem list and the counts in
 * 34001.
 */
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class ItemExchange : public RealmTest {
protected:
    int timesDone(int id) {
        for (const JsonReader& pair : client.send("34001")["ExchangeInfo"].elements()) {
            if (pair.at(0).integer() == id) return pair.at(1).integer();
        }
        // An exchange with no pair in the reply counts as done 0 times.
        return 0;
    }
};

TEST_F(ItemExchange, AnExchangeTakesItsCostsUpToItsLimit) {
    enterAsVeteran();
    const Amount gold = roleInfo("Gold");
    ASSERT_TRUE(succeeded(client.send("34002", "ExChangeId=2")));
    ASSERT_TRUE(succeeded(client.send("34002", "ExChangeId=2")));
    // Each exchange costs 100 gold, and the second reaches the limit.
    EXPECT_EQ(roleInfo("Gold"), gold - 200);
    EXPECT_EQ(timesDone(2), 2);
    EXPECT_TRUE(isRefused("34002", "ExChangeId=2"));
    EXPECT_TRUE(isRefused("34002", "ExChangeId=99"));
}

TEST_F(ItemExchange, AGemCostIsRefusedOnceTheGemsOfItsKindAreGone) {
    enterAsVeteran();
    const std::size_t gems = client.send("5001")["GemList"].size();
    ASSERT_TRUE(succeeded(client.send("34002", "ExChangeId=4")));
    ASSERT_TRUE(succeeded(client.send("34002", "ExChangeId=4")));
    EXPECT_EQ(client.send("5001")["GemList"].size(), gems);  // two rubies for two emeralds
    EXPECT_TRUE(isRefused("34002", "ExChangeId=4"));
}

}  // namespace
}  // namespace palace::realm
