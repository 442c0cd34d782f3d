/*
 * Holds banquets, visits and duels to their windows, their daily limits and the order of their
 * commands. A duel is listed by 16001, started by 16002 and reported by 16003, and a report out of
 * that order is refused.
 */
#include "realm/realm_fixture.h"

// The refusals that the client never provokes: a realm is a server, and a server is sent anything.
namespace palace::realm {
namespace {

using Events = RealmTest;
constexpr Seconds hour = 60 * minute;

TEST_F(Events, ABanquetIsHeldOnlyInAWindowAndOnceInIt) {
    enterAsNewRole();
    EXPECT_TRUE(isRefused("17002"));
    // From 08:00 to 12:30, inside a window. Stamina is read only after this step, so what was
    // recovered meanwhile is not taken for the banquet's gift.
    now += 4 * hour + 30 * minute;
    const int stamina = client.send("20002").integer("KingTiLi");
    EXPECT_EQ(client.send("17002").integer("Power"), stamina + tables().VIPmax.at(0).energyRecover);
    EXPECT_TRUE(isRefused("17002"));
    now += hour;
    EXPECT_TRUE(isRefused("17002"));
    // Back to 12:30, on the next day.
    now += day - hour;
    EXPECT_TRUE(succeeded(client.send("17002")));
}

TEST_F(Events, AVisitNamesTodaysDestinationAndPaysAfterTheFreeOnes) {
    enterAsVeteran();
    const JsonReader load = client.send("23001");
    const std::string destination = "ActivityID=" + std::to_string(load["Activity"].at(0).integer());
    EXPECT_TRUE(isRefused("23004", "ActivityID=99"));
    const Amount gold = client.send("23004", destination).amount("Gold");
    EXPECT_EQ(client.send("23004", destination).amount("Gold"), gold);
    EXPECT_EQ(client.send("23001").amount("CostGold"), 30);
    // After two visits that leave the gold alone, three cost 30 each, 90 in all; a sixth is
    // refused.
    for (int paid = 1; paid <= 3; ++paid) EXPECT_EQ(client.send("23004", destination).amount("Gold"), gold - 30 * paid);
    EXPECT_TRUE(isRefused("23004", destination));
}

TEST_F(Events, ADuelIsReportedOnlyOnceStartedAndAgainstARivalOffered) {
    enterAsVeteran();
    const JsonReader rivals = client.send("16001", "Silver=0");
    EXPECT_EQ(rivals.integer("Times"), 10);
    const std::string rival = "OpponentID=" + std::to_string(rivals["OpponentList"].at(0).at(0).at(0).integer());
    EXPECT_TRUE(isRefused("16001", "Silver=500"));
    EXPECT_TRUE(isRefused("16003", rival + "&Silver=0"));
    EXPECT_TRUE(succeeded(client.send("16002")));
    // An unknown rival is refused without using up the start: the next report still counts and
    // takes the duels left from 10 to 9.
    EXPECT_TRUE(isRefused("16003", "OpponentID=999999&Silver=0"));
    EXPECT_EQ(client.send("16003", rival + "&Silver=0").integer("Times"), 9);
    // That report has spent the start, so another needs a new 16002.
    EXPECT_TRUE(isRefused("16003", rival + "&Silver=0"));
    EXPECT_TRUE(isRefused("16004", "GoodsType=55&GoodsNum=2"));
}

}  // namespace
}  // namespace palace::realm
