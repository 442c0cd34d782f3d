/*
 * Tests minister draws and the tasks that they and other deeds advance. Command 8005 lets the
 * realm roll, 8002 reports a roll made by the client, and 31002 claims a stage of a daily task,
 * while 31005 claims the quest that follows the guide. The clock is moved to bring back free draws
 * or to begin a new day.
 */
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using Draws = RealmTest;
using Tasks = RealmTest;

TEST_F(Draws, AreFreeOncePerCooldownAndRefusedWithoutGold) {
    enterAsNewRole();
    // The first draw is free, so its reply shows the gold that the role started with. The next
    // one, within the cooldown, costs 280 and leaves too little for a third.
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
    // Ten minutes apart, draws two to five are free as well. The sixth falls at 08:50 on the same
    // day and costs 10.
    for (int draw = 2; draw <= 6; ++draw) {
        now += 10 * minute;
        EXPECT_EQ(client.send("8005", "Type=100").amount("Gold"), draw <= 5 ? gold : gold - 10);
    }
}

TEST_F(Draws, EveryTenthOfTheTopTierIsRare) {
    enterAsNewRole();
    std::map<Amount, int> idByKey;
    // Two days between draws keep each one free; otherwise the role would run out of gold long
    // before the sixtieth.
    for (int draw = 1; draw <= 60; ++draw, now += 2 * day) {
        const JsonReader reply = client.send("8005", "Type=102");
        int& id = idByKey[reply.amount("MinisterID")];
        // Keeps the highest id answered for a minister, so that a later reply with 0 does not wipe
        // out the one already learnt.
        id = std::max(id, reply.integer("CfgID"));
        // Counts 1 to 9 and is back at 0 on the tenth draw, the one that has to be rare.
        ASSERT_EQ(reply.integer("HighTimes"), draw % 10);
        // Those whom the role began with stay at 0.
        if (draw % 10 == 0 && id != 0) {
            EXPECT_GE(tables().minister.at(id).starLevel, 4);
        }
    }
}

TEST_F(Draws, TheClientsOwnRollIsRecordedOnlyAsTheTablesAllow) {
    enterAsNewRole();
    // Two rolls that the tables allow at four stars; both are accepted further down.
    const std::string guo = "ConfigID=28&Attack=465&Defend=326&Armies=1765&Position=[43]&PositionID=43&SkillID=43";
    const std::string guan = "ConfigID=27&Attack=499&Defend=297&Armies=1622&Position=[41]&PositionID=41&SkillID=41";
    // From the third on, each differs in one field from the roll accepted below: the tier, the
    // stars, one point of attack, a skill that does not match the position, a second position, an
    // unknown minister.
    for (const std::string& unfit : std::vector<std::string>{
             "Type=100&" + guo + "&Star=4",  // the first tier gives three stars at most
             "Type=102&ConfigID=9&Attack=849&Defend=341&Armies=1460&Position=[41]&PositionID=41&SkillID=41&Star=5",
             "Type=103&" + guo + "&Star=4",
             "Type=102&" + guo + "&Star=5",
             "Type=102&ConfigID=28&Attack=466&Defend=326&Armies=1765&Position=[43]&PositionID=43&SkillID=43&Star=4",
             "Type=102&ConfigID=28&Attack=465&Defend=326&Armies=1765&Position=[43]&PositionID=43&SkillID=41&Star=4",
             "Type=102&ConfigID=28&Attack=465&Defend=326&Armies=1765&Position=[43,41]&PositionID=43&SkillID=43&Star=4",
             "Type=102&ConfigID=999&Attack=465&Defend=326&Armies=1765&Position=[43]&PositionID=43&SkillID=43&Star=4",
         }) {
        EXPECT_TRUE(isRefused("8002", unfit));
    }

    const Amount gold = roleInfo("Gold");
    // The gold stays as it was, so the eight refusals have not used up the free draw.
    const JsonReader free = client.send("8002", "Type=102&" + guo + "&Star=4");
    ASSERT_TRUE(succeeded(free));
    EXPECT_EQ(free.amount("Gold"), gold);
    EXPECT_FALSE(free.has("GameObject"));
    // The same roll sent again at once is refused, while a different one is taken and charged 280.
    EXPECT_TRUE(isRefused("8002", "Type=102&" + guo + "&Star=4"));
    EXPECT_EQ(client.send("8002", "Type=102&" + guan + "&Star=4").amount("Gold"), gold - 280);
    EXPECT_NE(free.amount("MinisterID"), 0);

    // Each is a draw of the top tier.
    EXPECT_TRUE(succeeded(client.send("31002", "Type=3&Level=1")));
    EXPECT_TRUE(succeeded(client.send("31002", "Type=14&Level=1")));
}

TEST_F(Tasks, EveryDailyTaskIsOfferedAndAWorshipDoesItsOwn) {
    enterAsNewRole();
    std::vector<int> types;
    for (const JsonReader& row : client.send("31001")["EveryDay"].elements()) types.push_back(row.at(0).integer());
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    // The same claim is refused before the worship and paid after it, so the worship alone
    // completes the task.
    EXPECT_TRUE(isRefused("31002", "Type=13&Level=1"));
    EXPECT_TRUE(succeeded(client.send("10002", "WorshipType=1&Silver=1500&Power=2")));
    EXPECT_TRUE(succeeded(client.send("31002", "Type=13&Level=1")));
}

TEST_F(Tasks, AStageIsPaidOnceADayAndOnlyWhenReached) {
    enterAsNewRole();
    EXPECT_TRUE(isRefused("31002", "Type=3&Level=1"));
    // One draw a day reaches the first level but not the second. The second pass, a day later,
    // shows that both the progress and the payment start afresh.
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
    // Each report is answered as a success, so only the progress of task 16 tells that the repeats
    // were not counted.
    for (int sent = 0; sent < 3; ++sent) EXPECT_TRUE(succeeded(client.send("24004", opponent + "&IsWin=0")));
    EXPECT_EQ(client.send("31002", "Type=16&Level=1")["Next"].at(2).integer(), 1);
}

TEST_F(Tasks, TheQuestAfterTheGuideHasToBeEarned) {
    enterAsNewRole();
    const JsonReader reply = client.send("31005");
    EXPECT_TRUE(reply.has("GameObject"));
    // The next quest starts with no progress, which is why claiming again at once is refused.
    EXPECT_EQ(reply["Next"].at(3).integer(), 0);
    EXPECT_TRUE(isRefused("31005"));
}

TEST_F(Tasks, TheGuidesClaimClosesItsChapterWhateverTheClientReports) {
    // One role reports chapter 7 along with its claim and the other reports nothing; the chapter
    // must be closed for both.
    for (const auto& [name, guide] : {std::pair{"新君", R"(Guide={"7":1})"}, std::pair{"幼主", ""}}) {
        enterAsNewcomer(name);
        EXPECT_EQ(look()["Guide"].integer("7"), 0);
        const JsonReader reply = client.send("31005", guide);
        EXPECT_TRUE(reply.has("GameObject")) << guide;
        EXPECT_EQ(reply["Next"].at(3).integer(), 0) << guide;
        EXPECT_TRUE(isRefused("31005")) << guide;
        EXPECT_EQ(look()["Guide"].integer("7"), 1) << guide;
    }
}

}  // namespace
}  // namespace palace::realm
