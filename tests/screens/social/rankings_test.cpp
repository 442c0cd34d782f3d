/*
 * Checks the rankings screen against scripted replies: row colours, red dots, the name thanked
 * after a worship, and the numbers that a worship sends, books and shows. Replies to request 10001
 * have to be set before the scene is entered, as entering asks for them. The last test enters the
 * scene three times and checks which requests go out as the player's strength and a minister's
 * level change between the visits.
 */
#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include "playtest/session.h"
#include "ui/common/palette.h"
#include "ui/scenes/social_scenes.h"
#include "ui/view.h"

// What a journey cannot see of the rankings: colours, the places of the red dots, and the name that a worship in an
// empty ranking draws.
namespace palace::rankings {
namespace {

class RankingScreen : public testing::Test {
protected:
    // The reply is scripted after the login and before the scene opens, and the worship button is
    // the sign that the screen is ready.
    void open(std::string_view reply) {
        session.run("login veteran");
        session.run(fmt::format("answer 10001 {}", reply));
        gotoScene(session.game(), scene::rankings);
        session.run("until image worship.png");
    }

    // Expects exactly one text on the screen to match, or the colour would be that of an arbitrary
    // one. With no match it gives a default colour, so the test goes on to report the failure.
    Color colorOf(std::string_view shown) {
        const std::vector<ShownObject> texts = session.find("text", shown);
        EXPECT_EQ(texts.size(), 1U) << shown;
        return texts.empty() ? Color{} : dynamic_cast<const Text&>(*texts.front().object).color();
    }

    std::vector<Point> dots() {
        std::vector<Point> centres;
        for (const ShownObject& dot : session.find("image", "tishi.png")) centres.push_back(dot.box.center());
        return centres;
    }

    playtest::Session session;
};

TEST_F(RankingScreen, TheRankOfARowDecidesItsColourAndAnUnrankedPlayerReadsTenThousandPlus) {
    // Each row is a name, a score and a rank. The ranks are out of step with the order of the
    // rows, so a colour taken from the position would show: 甲 comes first with 700 but has rank 4,
    // and gets the common lilac. Ranks 1, 2 and 3 have colours of their own.
    open(R"({"Stat":1,"PowerRank":[["甲",700,4],["乙",600,2],["丙",500,1],["丁",400,3],["戊",300,7]],)"
         R"("BattleRank":[],"BeautyRank":[],"MyPower":7,"MyBattle":0,"MyBeauty":0,"RankData":[300,0,0],)"
         R"("WorshipStatus":[0,1]})");
    EXPECT_EQ(colorOf("丙"), color::amber);
    EXPECT_EQ(colorOf("乙"), color::willow);
    EXPECT_EQ(colorOf("丁"), color::linen);
    EXPECT_EQ(colorOf("甲"), color::lilac);
    EXPECT_EQ(colorOf("戊"), color::lilac);
    EXPECT_EQ(colorOf("700"), color::lilac);
    // The player's own rank is 7 in the first ranking, shown as it is, and 0 in the second, which
    // means unranked.
    session.run("expect no text 10000+");
    session.run("expect text 7");
    session.run("tap image zhanyi.png");
    session.wait(300ms);
    session.run("expect text 10000+");
    // Only the open entry has its dot, and the worship button of the closed one is grey.
    EXPECT_EQ(dots(), (std::vector<Point>{{135, 122}}));
    session.run("expect image worship_gray.png");
}

TEST_F(RankingScreen, AThirdOpenEntryHasADotBesideTheTabsAndAnEmptyRankingNamesNobody) {
    // A 0 in WorshipStatus is an entry still open, and each open entry has its dot, 100 apart.
    // After the worship in the first ranking its dot goes and the other two stay where they were.
    open(R"({"Stat":1,"PowerRank":[],"BattleRank":[],"BeautyRank":[],"MyPower":0,"MyBattle":0,"MyBeauty":0,)"
         R"("RankData":[0,0,0],"WorshipStatus":[0,0,0]})");
    EXPECT_EQ(dots(), (std::vector<Point>{{135, 122}, {235, 122}, {335, 122}}));
    const Amount silver = session.game().rt.data.king.silver;
    session.run("tap image worship.png");
    session.run("until image common/button/ok.png");
    session.run("expect text 你虔誠地膜拜了");
    EXPECT_GT(session.game().rt.data.king.silver, silver);
    session.run("tap image common/button/ok.png");
    session.wait(300ms);
    EXPECT_EQ(dots(), (std::vector<Point>{{235, 122}, {335, 122}}));
    session.run("expect mirror");
}

// The player's own row is never the one thanked: alone in a ranking it leaves the name empty, and beside another
// player it leaves only the other.
TEST_F(RankingScreen, AWorshipThanksAnotherPlayerAndNeverThePlayersOwnName) {
    // The reply has to carry the player's own name, which is known only after the login, so the
    // steps of open() are written out here.
    session.run("login veteran");
    const std::string own = session.game().rt.RoleName;
    ASSERT_FALSE(own.empty());
    session.run(fmt::format(R"(answer 10001 {{"Stat":1,"PowerRank":[["{0}",900,1]],"BattleRank":[["{0}",9,1],)"
                            R"(["乙",8,2]],"BeautyRank":[],"MyPower":1,"MyBattle":1,"MyBeauty":0,)"
                            R"("RankData":[900,9,0],"WorshipStatus":[0,0]}})",
                            own));
    gotoScene(session.game(), scene::rankings);
    session.run("until image worship.png");
    // Counts the texts with the name while the reward box is still open. The player's row in the
    // list gives 1, and the box's thanks make it 2 when they use the same name.
    const auto thanked = [&](std::string_view name) {
        session.run("tap image mainScene/rank/worship.png");
        session.run("until image common/button/ok.png");
        const std::size_t count = session.find("text", name).size();
        session.run("tap image common/button/ok.png");
        session.wait(300ms);
        return count;
    };
    EXPECT_EQ(thanked(own), 1U);  // the list's row alone
    session.run("tap image zhanyi.png");
    session.wait(300ms);
    EXPECT_EQ(session.find("text", "乙").size(), 1U);
    EXPECT_EQ(thanked("乙"), 2U);
}

TEST(RankingWorship, SendsTheDrawnGainAndAddsAndShowsTheSameWholeNumbers) {
    playtest::Session session;
    session.run("login veteran");
    Game& game = session.game();
    gotoScene(game, scene::rankings);
    session.run("until image worship.png");
    // Both values are read before the worship, as the gain is checked by difference.
    const Amount silver = game.rt.data.king.silver;
    const int stamina = game.rt.data.king.stamina;
    session.run("tap image worship.png");
    session.run("until image common/button/ok.png");

    const playtest::WireTap::Sent* const sent = session.wire().last("10002");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->fields.at("cmd"), "10002");
    EXPECT_EQ(sent->fields.at("WorshipType"), "1");
    EXPECT_TRUE(sent->fields.contains("UCGuid") && sent->fields.contains("SessionID"));
    const std::string& sentSilver = sent->fields.at("Silver");
    const std::string& sentPower = sent->fields.at("Power");
    // Whole numbers go out, and the very same are booked and shown.
    ASSERT_TRUE(!sentSilver.empty() && std::ranges::all_of(sentSilver, ::isdigit)) << sentSilver;
    ASSERT_TRUE(!sentPower.empty() && std::ranges::all_of(sentPower, ::isdigit)) << sentPower;
    // Compares as text, so the amount booked must be the very number sent. The Power field is
    // booked as stamina.
    EXPECT_EQ(std::to_string(game.rt.data.king.silver - silver), sentSilver);
    EXPECT_EQ(std::to_string(game.rt.data.king.stamina - stamina), sentPower);
    // The search can also match part of a longer text, so the value is compared whole.
    const auto isShown = [&](const std::string& shown) {
        return std::ranges::any_of(session.find("text", shown),
                                   [&](const ShownObject& text) { return text.value == shown; });
    };
    EXPECT_TRUE(isShown(sentSilver)) << sentSilver;
    EXPECT_TRUE(isShown("+" + sentPower)) << sentPower;
}

TEST(RankingLoads, AChangedStrengthIsReportedFirstAndATamperedOneNot) {
    playtest::Session session;
    session.run("login veteran");
    Game& game = session.game();
    // Forgets the earlier requests first, so that each visit is judged by its own.
    const auto enter = [&] {
        session.run("forget");
        gotoScene(game, scene::rankings);
        session.run("until image worship.png");
    };
    enter();
    session.run("expect request 3001");
    session.run("expect request 10001 UCGuid SessionID");

    // The strength held no longer agrees with the one worked out from the player's state. The
    // visit reports the worked-out value, so Power is sent but is not 1. Request 3001 went out on
    // the first visit and is not repeated.
    game.rt.data.rank.nationalStrength = 1;
    enter();
    session.run("expect no request 3001");
    session.run("expect request 10003 Power");
    session.run("expect no request 10003 Power=1");

    // The strength is changed again, so a report would be due as before. What differs from the
    // second visit is the minister at level 0: it holds the report back, while the ranking itself
    // is still asked for.
    game.rt.data.rank.nationalStrength = 1;
    game.rt.data.userMinister.begin()->second.lv = 0;
    enter();
    session.run("expect no request 10003");
    session.run("expect request 10001");
}

}  // namespace
}  // namespace palace::rankings
