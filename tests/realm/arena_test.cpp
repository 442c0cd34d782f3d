/*
 * Plays the arena through the client's own requests and checks rank, score, daily fights and
 * revenge. A fight takes two steps: 24010 opens the challenge, then 24004 reports how it ended.
 * 24001 reads the standing, and the tests move `now` forward where time has to pass.
 */
#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class Arena : public RealmTest {
protected:
    // Sends both steps in order, since a result without an open challenge is refused, and returns
    // the reply to the result.
    JsonReader fight(const std::string& opponent, bool isWon) {
        EXPECT_TRUE(succeeded(client.send("24010", opponent)));
        return client.send("24004", opponent + (isWon ? "&IsWin=1" : "&IsWin=0"));
    }

    /// The best whom a newcomer, at rank 301, may challenge.
    const std::string highest = "OpponentID=265&IsPlayer=0";
};

TEST_F(Arena, AWinTakesTheRankAndIsBookedOnce) {
    enterAsVeteran();
    EXPECT_EQ(client.send("24001")["TopTen"].size(), 10);
    // No challenge is open yet, opponent 1 is out of reach from rank 301, and the award is not
    // earned before a win.
    EXPECT_TRUE(isRefused("24004", highest + "&IsWin=1"));
    EXPECT_TRUE(isRefused("24010", "OpponentID=1&IsPlayer=0"));
    EXPECT_TRUE(isRefused("24008", "AwardID=1"));

    const JsonReader won = fight(highest, true);
    EXPECT_EQ(won.integer("Rank"), 265);
    // The score starts at 250, so this win brings 50.
    EXPECT_EQ(won.integer("Score"), 300);
    // A repeated report gets the same reply, with the score still at 300.
    EXPECT_EQ(client.send("24004", highest + "&IsWin=1").dump(), won.dump());

    EXPECT_TRUE(succeeded(client.send("24008", "AwardID=1")));
    EXPECT_TRUE(isRefused("24008", "AwardID=1"));
}

TEST_F(Arena, ChallengesBeyondTheDaysFiveArePaidFor) {
    enterAsVeteran();
    for (int left = 4; left >= 0; --left) EXPECT_EQ(fight(highest, false).integer("FightTimes"), left);
    EXPECT_TRUE(isRefused("24010", highest));
    // Once the five are used, a fee of 1 is refused like no fee at all; 10 is accepted.
    EXPECT_TRUE(isRefused("24010", highest + "&GoodsType=-10&GoodsNum=1"));
    EXPECT_TRUE(succeeded(client.send("24010", highest + "&GoodsType=-10&GoodsNum=10")));
    now += day;
    EXPECT_EQ(client.send("24001").integer("FightTimes"), 5);
}

TEST_F(Arena, PointsGrowByTheWholeHourForADayAtMost) {
    enterAsVeteran();
    const int hourly = client.send("24001").integer("AddScore");
    // Only one whole hour counts after 90 minutes, but the half hour over is kept and completes
    // the second hour 30 minutes later. Three more days add just 24, hence 2 + 24 = 26.
    now += 90 * minute;
    EXPECT_EQ(client.send("24002").integer("Score"), 250 + hourly);
    now += 30 * minute;
    EXPECT_EQ(client.send("24002").integer("Score"), 250 + 2 * hourly);
    now += 3 * day;
    EXPECT_EQ(client.send("24002").integer("Score"), 250 + 26 * hourly);
}

TEST_F(Arena, ABeatenRoleReadsOfItAndMayTakeRevenge) {
    enterAsVeteran();
    // The veteran asks first and so holds 301, which leaves 302 to the rival.
    client.send("24001");
    TestClient rival{.host = client.host};
    rival.enterAs("新帝");
    rival.send("24001");
    const auto nameOf = [](const JsonReader& entry) {
        return "OpponentID=" + entry.at(0).at(0).text() + "&IsPlayer=1";
    };

    // The veteran beats the newcomer just below him, who then has him on the revenge list.
    const JsonReader below = client.send("24001")["OpponentList"].elements().back();
    EXPECT_EQ(fight(nameOf(below), true).integer("Rank"), 301);
    EXPECT_EQ(rival.send("24009")["Report"].at(0).at(1).integer(), 302);
    const std::string veteran = nameOf(rival.send("24001")["Enemy"].at(0));
    EXPECT_EQ(rival.send("24010", veteran)["Opponent"]["Minister"].size(), 6);
    // fight() speaks for the veteran's client only, so the rival sends both steps himself. His win
    // swaps the two ranks and clears the entry from his revenge list.
    const JsonReader avenged = rival.send("24004", veteran + "&IsWin=1");
    EXPECT_EQ(avenged.integer("Rank"), 301);
    EXPECT_EQ(avenged["Enemy"].size(), 0);
    EXPECT_EQ(client.send("24001").integer("Rank"), 302);
}

}  // namespace
}  // namespace palace::realm
