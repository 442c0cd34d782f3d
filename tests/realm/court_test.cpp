/*
 * Drives a new role through levies, stamina, monthly signing and world notices, sending commands
 * as a client would and reading the results back from later loads. Time passes only where a test
 * moves the clock, so cooldowns and changes of day or month are exact. The notice tests add
 * further clients on the same host to see who receives what.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/encoding.h"
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Court : public RealmTest {
protected:
    Court() { enterAsNewRole(); }

    int levyInfo(std::string_view key) { return look("2001").integer(key); }
    // Signs for the day that the clock shows, padded to two digits, so that it still fits after a
    // test has moved the clock: on 5 March it sends Day=05.
    void sign() {
        EXPECT_TRUE(succeeded(client.send("2005", fmt::format("Day={:02}", Calendar::fixed().toDateTime(now).day))));
    }
};

TEST_F(Court, LeviesComeBackOnePeriodAfterTheFirstIsSpent) {
    const Seconds period = tables().coolingTime.levy;
    const Amount silver = roleInfo("Silver");
    // Half a period goes by before the first levy, so a period counted from the role's creation
    // instead of from the spending would show in the figures below.
    now += period / 2;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(succeeded(client.send("2003", "Silver=1200")));
    EXPECT_TRUE(isRefused("2003", "Silver=1200"));
    EXPECT_EQ(roleInfo("Silver"), silver + 6000);
    EXPECT_THAT(look()["AchieveInfo"]["4"].integers(), ElementsAre(5, 1, 0));

    // Two whole periods bring back two levies, and the 7 seconds over already count towards the
    // third.
    now += 2 * period + 7;
    EXPECT_EQ(levyInfo("Levy"), 2);
    EXPECT_EQ(levyInfo("LevyTime"), period - 7);
    // Twelve periods have passed since the spending, yet the count stops at five.
    now += 10 * period;
    EXPECT_EQ(levyInfo("Levy"), 5);
}

TEST_F(Court, ForcedLeviesCostATokenOrTheDaysRisingPrice) {
    const int allowed = levyInfo("CompelLevyCount");
    const Amount gold = roleInfo("Gold");
    const Amount price = tables().levyCost.at(2);
    EXPECT_TRUE(succeeded(client.send("2004", "Silver=6000&GoodsType=3&GoodsNum=1")));
    // The only token is gone by now. These try it again, none of it, another item, and gold in
    // amounts other than the price.
    for (const char* payment : {"GoodsType=3&GoodsNum=1", "GoodsType=3&GoodsNum=0", "GoodsType=1&GoodsNum=1",
                                "GoodsType=-10&GoodsNum=1", "GoodsType=-10&GoodsNum=99999"}) {
        EXPECT_TRUE(isRefused("2004", fmt::format("Silver=6000&{}", payment)));
    }
    EXPECT_TRUE(isRefused("2004", fmt::format("GoodsType=-10&GoodsNum={}", price)));
    EXPECT_TRUE(succeeded(client.send("2004", fmt::format("Silver=6000&GoodsType=-10&GoodsNum={}", price))));
    EXPECT_EQ(roleInfo("Gold"), gold - price);
    EXPECT_EQ(itemCount(item::levyToken), 0);
    EXPECT_EQ(levyInfo("CompelLevyCount"), allowed - 2);

    now -= day;
    EXPECT_EQ(levyInfo("CompelLevyCount"), allowed - 2) << "a clock set back is no new day";
    // Makes up for the day taken back and adds 16 hours: from 08:00 on 5 March to midnight, the
    // first second of a new day.
    now += day + 16 * 60 * minute;
    EXPECT_EQ(levyInfo("CompelLevyCount"), allowed);
}

TEST_F(Court, BoughtStaminaStaysAboveTheCap) {
    const Amount stamina = roleInfo("KingTiLi");
    EXPECT_TRUE(succeeded(client.send("7004", "GoodsType=1&GoodsNum=1")));
    EXPECT_TRUE(isRefused("7004", "GoodsType=-10&GoodsNum=45"));
    EXPECT_TRUE(succeeded(client.send("7004", "GoodsType=-10&GoodsNum=60")));
    EXPECT_TRUE(isRefused("7004", "GoodsType=1&GoodsNum=1"));

    // Time for any recovery or trimming to show. The total must be exactly the start and two
    // helpings, one paid with the item and one with 60 gold.
    now += 20 * minute;
    const JsonReader sync = client.send("20002");
    EXPECT_EQ(sync.text("SystemTime"), "2026-03-05 08:20:00");
    EXPECT_EQ(sync.integer("KingTiLi"), stamina + 2 * tables().treasure.at(item::stamina).effect);
}

TEST_F(Court, SigningOpensEachChestOnceAMonth) {
    EXPECT_TRUE(isRefused("2006", "AwardLv=1"));
    // Today is the 5th, so the 6th cannot be signed ahead.
    EXPECT_TRUE(isRefused("2005", "Day=06"));
    sign();
    EXPECT_TRUE(isRefused("2005", "Day=05"));
    EXPECT_TRUE(isRefused("2006", "AwardLv=99"));

    const Amount silver = roleInfo("Silver");
    // The silver that the client names is ignored: the chest pays its own 10,000.
    const JsonReader claim = client.send("2006", "AwardLv=1&Silver=999999");
    EXPECT_EQ(roleInfo("Silver"), silver + 10'000);
    EXPECT_THAT(claim["EquipmentID"].at(0).integers(),
                ElementsAre(3, look("5001")["EquipmentList"].at(1).at(0).integer()));
    EXPECT_TRUE(isRefused("2006", "AwardLv=1"));

    now += day;
    sign();
    EXPECT_THAT(look()["Signed"].integers(), ElementsAre(5, 6));
    // From 6 March to 6 April: the signed days and the opened chests both start anew with the
    // month.
    now += 31 * day;
    EXPECT_THAT(look()["Signed"].integers(), IsEmpty());
    EXPECT_THAT(look()["GotSignStat"].integers(), IsEmpty());
    EXPECT_EQ(look()["AchieveInfo"]["1"].at(0).integer(), 3) << "days played";
    // The run of 5 and 6 March stands, although the gap before 6 April has broken it.
    EXPECT_EQ(look()["AchieveInfo"]["2"].at(0).integer(), 2) << "days in a row";
}

TEST_F(Court, AWorldNoticeReachesEachRoleOfTheServerOnce) {
    TestClient neighbour{.host = client.host};
    TestClient stranger{.host = client.host, .serverPath = "/game/2"};
    neighbour.enterAs("鄰國");
    stranger.enterAs("遠邦");

    // The ampersand is escaped because a bare one would end the form field; the neighbour gets it
    // back decoded.
    EXPECT_TRUE(succeeded(client.send("14001", R"(Notice=[["A%26B",255,255,0]])")));
    EXPECT_EQ(neighbour.send("14002")["NoticeList"].dump(), R"([[["A&B",255,255,0]]])");
    EXPECT_EQ(neighbour.send("14002")["NoticeList"].size(), 0U);
    EXPECT_EQ(stranger.send("14002")["NoticeList"].size(), 0U);
}

TEST_F(Court, AWorldNoticeHoldsOnlyWhatARoleNameMay) {
    TestClient neighbour{.host = client.host};
    neighbour.enterAs("鄰國");
    // Only the second piece varies. The others stay the same, so a refusal can only be due to the
    // name.
    const auto notice = [](std::string_view name) {
        return fmt::format(R"(Notice=[["喜訊！",255,255,0],["{}",205,102,17],["選秀入宮，迎得佳麗",255,255,0],)"
                           R"(["蘇婉卿",255,0,255]])",
                           urlEscape(name));
    };
    // A direction override, a control, a zero-width joiner, a blank and an emoji, which no font of the game draws.
    for (const std::string_view name : {"新\\u202E帝", "新\\u0007帝", "新\\u200D帝", "新 帝", "新\\uD83D\\uDE00帝"}) {
        EXPECT_TRUE(isRefused("14001", notice(name))) << name;
    }
    EXPECT_TRUE(succeeded(client.send("14001", notice("新帝"))));
    // One notice, so none of the five refused was kept for delivery.
    EXPECT_EQ(neighbour.send("14002")["NoticeList"].size(), 1U);
}

}  // namespace
}  // namespace palace::realm
