#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using Draws = RealmTest;
using Tasks = RealmTest;

TEST_F(Draws, AreFreeOncePerCooldownAndRefusedWithoutGold) {
    enterAsNewRole();
    const Amount gold = client.send("8005", "Type=102").amount("Gold");
    EXPECT_EQ(client.send("8005", "Type=102").amount("Gold"), gold - 280);
    EXPECT_TRUE(isRefused("8005", "Type=102"));
    EXPECT_TRUE(isRefused("8005", "Type=103"));
    now += 2 * day;
    EXPECT_EQ(client.send("8005", "Type=102").amount("Gold"), gold - 280);
}

TEST_F(Draws, TheFirstTierHasFiveFreeOnesADay) {
    enterAsNewRole();
    const Amount gold = client.send("8005", "Type=100").amount("Gold");
    for (int draw = 2; draw <= 6; ++draw) {
        now += 10 * minute;
        EXPECT_EQ(client.send("8005", "Type=100").amount("Gold"), draw <= 5 ? gold : gold - 10);
    }
}

TEST_F(Draws, EveryTenthOfTheTopTierIsRare) {
    enterAsNewRole();
    std::map<Amount, int> idByKey;
    for (int draw = 1; draw <= 60; ++draw, now += 2 * day) {
        const JsonReader reply = client.send("8005", "Type=102");
        int& id = idByKey[reply.amount("MinisterID")];
        id = std::max(id, reply.integer("CfgID"));
        ASSERT_EQ(reply.integer("HighTimes"), draw % 10);
        // Those whom the role began with stay at 0.
        if (draw % 10 == 0 && id != 0) {
            EXPECT_GE(tables().minister.at(id).starLevel, 4);
        }
    }
}

TEST_F(Tasks, AStageIsPaidOnceADayAndOnlyWhenReached) {
    enterAsNewRole();
    EXPECT_TRUE(isRefused("31002", "Type=3&Level=1"));
    for (int today = 0; today < 2; ++today, now += day) {
        client.send("8005", "Type=100");
        EXPECT_TRUE(succeeded(client.send("31002", "Type=3&Level=1")));
        EXPECT_TRUE(isRefused("31002", "Type=3&Level=1"));
        EXPECT_TRUE(isRefused("31002", "Type=3&Level=2"));
    }
    EXPECT_TRUE(isRefused("31002", "Type=99&Level=1"));
    EXPECT_TRUE(isRefused("31004", "Type=1&Level=1"));
}

TEST_F(Tasks, ABoutReportedThriceCountsOnce) {
    enterAsVeteran();
    const std::string opponent = "OpponentID=265&IsPlayer=0";
    client.send("24001");
    client.send("24010", opponent);
    for (int sent = 0; sent < 3; ++sent) EXPECT_TRUE(succeeded(client.send("24004", opponent + "&IsWin=0")));
    EXPECT_EQ(client.send("31002", "Type=16&Level=1")["Next"].at(2).integer(), 1);
}

TEST_F(Tasks, TheQuestAfterTheGuideHasToBeEarned) {
    enterAsNewRole();
    const JsonReader reply = client.send("31005", R"(Guide={"7":1})");
    EXPECT_TRUE(reply.has("GameObject"));
    EXPECT_EQ(reply["Next"].at(3).integer(), 0);
    EXPECT_TRUE(isRefused("31005"));
}

}  // namespace
}  // namespace palace::realm
