/*
 * Plays the monthly rebate through its commands: 25001 reports the month's credits and offers, and
 * 25003 exchanges credits for an offer. Both tests enter as a veteran and buy offer 3; the second
 * then moves the clock into the next month.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class ConsumerRebate : public RealmTest {
protected:
    Amount credits() { return client.send("25001").amount("CurCredits"); }
    JsonReader exchange(int offer, int activity = 202603) {
        return client.send("25003", fmt::format("ActivityID={}&ExchangeID={}", activity, offer));
    }
};

TEST_F(ConsumerRebate, GoldSpentThisMonthBuysEachOfferAsOftenAsItAllows) {
    enterAsVeteran();
    const JsonReader rebate = client.send("25001");
    ASSERT_TRUE(succeeded(rebate));
    EXPECT_EQ(rebate.amount("CurCredits"), 1000);
    EXPECT_EQ(rebate["Content"].at(1).text(), "2026-03-01 00:00:00");
    EXPECT_EQ(rebate["Content"].at(2).text(), "2026-03-31 23:59:59");

    // Offer 3 costs 500 of the 1000 credits. The 500 left would pay for it again, so the refusal
    // that follows comes from its limit of one.
    ASSERT_TRUE(succeeded(exchange(3)));
    EXPECT_EQ(credits(), 500);
    EXPECT_TRUE(isRefused("25003", "ActivityID=202603&ExchangeID=3"));
    EXPECT_TRUE(isRefused("25003", "ActivityID=202603&ExchangeID=5"));
    EXPECT_TRUE(isRefused("25003", "ActivityID=202602&ExchangeID=1"));

    // Spending after an exchange still earns: this purchase adds 45 to the 500 left.
    ASSERT_TRUE(succeeded(client.send("8001", fmt::format("Type={}&Num=1", item::stamina))));
    EXPECT_EQ(credits(), 545);
}

TEST_F(ConsumerRebate, ANewMonthStartsWithNoCreditsAndFreshLimits) {
    enterAsVeteran();
    ASSERT_TRUE(succeeded(exchange(3)));
    // From 5 March this reaches 4 April.
    now += 30 * day;
    const JsonReader april = client.send("25001");
    EXPECT_EQ(april.amount("CurCredits"), 0);
    EXPECT_EQ(april["Content"].at(0).integer(), 202604);
    EXPECT_EQ(april["ExchangeList"].at(2).at(5).integer(), 1);
    EXPECT_TRUE(isRefused("25003", "ActivityID=202603&ExchangeID=1"));
}

}  // namespace
}  // namespace palace::realm
