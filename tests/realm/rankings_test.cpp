/*
 * Checks the three rankings that 10001 returns and the daily worship of 10002. Each test starts
 * from a new role at level 1, so the limits on silver and stamina are known numbers. Worship is
 * tracked as one flag for each of two rankings, and the flags clear when the clock moves on a day.
 */
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using testing::ElementsAre;

class Rankings : public RealmTest {
protected:
    Rankings() { enterAsNewRole(); }

    std::vector<int> worshipStatus() { return client.send("10001")["WorshipStatus"].integers(); }
};

TEST_F(Rankings, ListInventedPlayersByTheirFiguresWithTheRankOfEachRow) {
    const JsonReader rankings = client.send("10001");
    ASSERT_TRUE(succeeded(rankings));
    for (const char* list : {"PowerRank", "BattleRank", "BeautyRank"}) {
        const std::vector<JsonReader> rows = rankings[list].elements();
        ASSERT_FALSE(rows.empty()) << list;
        EXPECT_LE(rows.size(), 50U) << list;
        for (std::size_t place = 0; place < rows.size(); ++place) {
            EXPECT_EQ(rows[place].size(), 3U);
            EXPECT_FALSE(rows[place].at(0).text().empty());
            EXPECT_EQ(rows[place].at(2).integer(), static_cast<int>(place) + 1) << list;
            // The first row has none before it; a later one may equal its predecessor but not
            // exceed it.
            if (place > 0) {
                EXPECT_GE(rows[place - 1].at(1).amount(), rows[place].at(1).amount()) << list;
            }
        }
    }
    // The new role has reported no strength yet, so it stands in no ranking of power.
    EXPECT_EQ(rankings.integer("MyPower"), 0);
    EXPECT_EQ(rankings["RankData"].size(), 3U);
    EXPECT_THAT(rankings["WorshipStatus"].integers(), ElementsAre(0, 0));
}

TEST_F(Rankings, AWorshipInEachRankingADayWithAGainThatTheTablesAllow) {
    // At level 1 a levy is 1,000 to 1,500 silver, the multipliers 1 to 2, the stamina 2, 3 or 5.
    const Amount silver = roleInfo("Silver");
    const Amount stamina = roleInfo("KingTiLi");
    // In turn: types outside 1 and 2, 999 under the least levy, 3001 over 1500 times 2, a stamina
    // of 4 that is not 2, 3 or 5, and no silver at all.
    for (const char* fields :
         {"WorshipType=3&Silver=1500&Power=2", "WorshipType=0&Silver=1500&Power=2", "WorshipType=1&Silver=999&Power=2",
          "WorshipType=1&Silver=3001&Power=2", "WorshipType=1&Silver=1500&Power=4", "WorshipType=1&Power=2"}) {
        EXPECT_TRUE(isRefused("10002", fields)) << fields;
    }
    EXPECT_TRUE(succeeded(client.send("10002", "WorshipType=1&Silver=1500&Power=2")));
    EXPECT_TRUE(isRefused("10002", "WorshipType=1&Silver=1500&Power=2"));
    EXPECT_THAT(worshipStatus(), ElementsAre(1, 0));
    EXPECT_TRUE(succeeded(client.send("10002", "WorshipType=2&Silver=3000&Power=5")));
    EXPECT_THAT(worshipStatus(), ElementsAre(1, 1));
    EXPECT_EQ(roleInfo("Silver"), silver + 4500);
    // 2 from the first worship and 5 from the second; the refused ones gave nothing, just as 1500
    // and 3000 alone make up the 4500 silver.
    EXPECT_EQ(roleInfo("KingTiLi"), stamina + 7);

    now += day;
    EXPECT_THAT(worshipStatus(), ElementsAre(0, 0));
}

}  // namespace
}  // namespace palace::realm
