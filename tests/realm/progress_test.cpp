/*
 * Checks that daily tasks, achievements and the king's level are counted and rewarded as expected.
 * Each test enters a role, reads a count from a load or login reply, acts through `client.send`
 * and reads again. `look` and `roleInfo` fetch a fresh snapshot at each call, so a value needed
 * for comparison is stored before the act.
 */
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using Progress = RealmTest;

TEST_F(Progress, LeviesRaiseTheScoreThatOpensAChestOnceADay) {
    enterAsNewRole();
    JsonReader load = client.send("22001");
    ASSERT_EQ(load["Task"].at(0).at(0).text(), "徵收賦稅");
    EXPECT_EQ(load["LivenessStatus"].at(0).integer(), 0);
    EXPECT_EQ(load["Award"].at(0).at(1).integer(), 10);
    EXPECT_TRUE(isRefused("22002", "LivenessID=1"));
    // Each levy counts once, which takes the first task from 0 to 5 and makes the chest refused
    // above claimable.
    for (int levy = 0; levy < 5; ++levy) ASSERT_TRUE(succeeded(client.send("2003", "Silver=1200")));
    EXPECT_EQ(client.send("22001")["LivenessStatus"].at(0).integer(), 5);

    // Read after the levies, as they add silver of their own.
    const Amount silver = roleInfo("Silver");
    const Amount gold = roleInfo("Gold");
    const JsonReader claim = client.send("22002", "LivenessID=1");
    EXPECT_EQ(claim.amount("AddSilver"), 5000);
    EXPECT_EQ(claim.amount("AddGold"), 10);
    EXPECT_EQ(claim.amount("CurSilver"), silver + 5000);
    EXPECT_EQ(claim.amount("CurGold"), gold + 10);
    EXPECT_TRUE(isRefused("22002", "LivenessID=1"));
    EXPECT_TRUE(isRefused("22002", "LivenessID=2"));
    EXPECT_TRUE(isRefused("22002", "LivenessID=99"));
    EXPECT_EQ(client.send("22001")["Got"].at(0).integer(), 1);

    now += day;
    load = client.send("22001");
    EXPECT_EQ(load["LivenessStatus"].at(0).integer(), 0);
    EXPECT_EQ(load["Got"].size(), 0);
}

TEST_F(Progress, AnAchievementStageIsClaimedOnceAndGivesWhatTheTableSays) {
    const JsonReader login = enterAsVeteran();
    const JsonReader ministers = login["AchieveInfo"]["6"];
    // Column 1 holds the stages reached and column 2 those claimed, so this role can claim twice:
    // column 2 goes from 0 to 1 to 2, and the third claim finds none left.
    ASSERT_EQ(ministers.at(1).integer(), 2);
    ASSERT_EQ(ministers.at(2).integer(), 0);
    const Amount silver = roleInfo("Silver");
    const Amount gold = roleInfo("Gold");
    ASSERT_TRUE(succeeded(client.send("11001", "TypeID=6")));
    EXPECT_EQ(roleInfo("Silver"), silver + 3000);
    EXPECT_EQ(roleInfo("Gold"), gold + 10);
    EXPECT_EQ(look()["AchieveInfo"]["6"].at(2).integer(), 1);
    ASSERT_TRUE(succeeded(client.send("11001", "TypeID=6")));
    EXPECT_EQ(look()["AchieveInfo"]["6"].at(2).integer(), 2);
    EXPECT_TRUE(isRefused("11001", "TypeID=6"));
    EXPECT_TRUE(isRefused("11001", "TypeID=99"));
}

TEST_F(Progress, TheKingsLevelCountsTowardItsAchievementAfterACampaignBattleOnly) {
    const auto kingLevelCount = [this] { return look()["AchieveInfo"]["18"].at(0).integer(); };
    enterAsNewRole();
    const Amount before = kingLevelCount();
    // A daily task's award of experience raises the level, as the client learns from the claim's reply alone.
    for (int levy = 0; levy < 5; ++levy) ASSERT_TRUE(succeeded(client.send("2003", "Silver=1200")));
    const Amount level = roleInfo("KingLv");
    ASSERT_TRUE(succeeded(client.send("31002", "Type=12&Level=1")));
    ASSERT_TRUE(succeeded(client.send("31002", "Type=12&Level=2")));
    ASSERT_GT(roleInfo("KingLv"), level);
    // The level rose through the two claims, yet the achievement keeps its old figure until a
    // battle is fought.
    EXPECT_EQ(kingLevelCount(), before);

    ASSERT_TRUE(succeeded(client.send("7007", "FightType=1&Script=1&Section=2&AddObject=[]")));
    // Compared with the level read after the battle, so it holds even if the battle raises the
    // level.
    EXPECT_EQ(kingLevelCount(), roleInfo("KingLv"));
}

}  // namespace
}  // namespace palace::realm
