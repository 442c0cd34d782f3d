/*
 * Sets the player's tiers, level and points by hand, opens the civilization screen and checks
 * which tier, buttons and marks it shows and what it sends. The player's state has to be changed
 * before the screen is entered or the button is tapped, and a server answer scripted before the
 * tap that asks for it. The tests go from the way in, through odd counts in the server's list, to
 * lighting nodes, opening tiers, turning pages and refilling points.
 */
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "ui/router/router.h"
#include "ui/scenes/social_scenes.h"
#include "ui/view.h"

// What a journey cannot set up: trees, points and levels that the realm gives no veteran, and lists that another
// server may send. The realm knows none of them, so a test that sends answers in its place. The first tier has 8 nodes,
// costs 4 a node and opens the second, at level 30, once 5 are lit.
namespace palace::civilization {
namespace {

class Civilization : public testing::Test {
protected:
    Civilization() { session.run("login veteran"); }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) session.run(line);
    }
    // Each number is the count of lit nodes in one tier, the first tier first. It is set before
    // the scene is opened, and a second call opens the scene anew with other counts.
    void enter(std::vector<int> science) {
        player().scienceLv = std::move(science);
        gotoScene(game(), scene::civilization);
        play({"until scene civilization.civilizationScene", "wait 300"});
    }
    bool shows(std::string_view kind, std::string_view part) { return !session.find(kind, part).empty(); }

    playtest::Session session;
};

TEST_F(Civilization, TheWayInWaitsForTheFirstTiersLevel) {
    player().king.level = 19;
    goInto(game(), way::civilization);
    play({"expect text 皇帝達到20級後開放", "wait 1300", "expect no scene civilization.civilizationScene"});
    player().king.level = 20;
    goInto(game(), way::civilization);
    play({"until scene civilization.civilizationScene"});
}

TEST_F(Civilization, WithNoTierOpenedOnlyTheWayBackShows) {
    enter({});
    EXPECT_TRUE(shows("image", "backGround/bg.jpg"));
    for (const char* part : {"zonglan.png", "dianliang.png", "jingdutiao", "button/1/"})
        EXPECT_FALSE(shows("image", part));
    play({"tap image huigong2.png", "until scene viewMainScene"});
}

TEST_F(Civilization, ServerCountsBeyondTheTablesShowTheTiersThatExist) {
    // The list has eight entries but the screen stops at the sixth tier. 12 is above the first
    // tier's 8 nodes and counts as whole; -3 counts as none. So one tier is marked whole and the
    // other five are not.
    enter({12, -3, 0, 0, 0, 0, 5, 9});
    play({"expect text 6階文明", "expect image dianliang.png", "expect no image upgrade.png",
          "expect no image cuancheng_gray.png", "tap image zonglan.png"});
    EXPECT_EQ(session.find("image", "other/1.png").size(), 1U) << "the first tier is whole";
    EXPECT_EQ(session.find("image", "other/2.png").size(), 5U);
    EXPECT_TRUE(shows("text", "0/8"));
}

TEST_F(Civilization, ACountBelowNoneLightsTheFirstNode) {
    // A count of -2 is taken as 0, so lighting one node sends 1 and not -1. The node costs 4
    // points, which leaves 16.
    enter({-2});
    play({R"(answer 26002 {"Stat":1})", "tap image dianliang.png", "expect request 26002 Diplomacy=4 Science=[1]",
          "wait 1500", "expect image button/1/1.png", "expect text 外交點：16"});
}

TEST_F(Civilization, TheOpenMarkStandsAtTheShareThatOpensTheNextTier) {
    // Four of the eight nodes are lit, one short of the five that open the next tier, so the mark
    // is still there.
    enter({4});
    const auto marks = session.find("image", "kedu_gray.png");
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks.front().box.x, 252);
    // Four points pay for exactly one node. It is the fifth, so the mark goes, and the points end
    // at 0.
    player().king.diplomacy = 4;
    play({R"(answer 26002 {"Stat":1})", "tap image dianliang.png", "expect request 26002 Science=[5]", "wait 1500",
          "expect no image kedu_gray.png", "expect text 外交點：0"});
}

TEST_F(Civilization, ATierOpensOnceLitEnoughAndThenByTheEmperorsLevel) {
    // Level 25 is below the 30 that the second tier asks for. With four nodes lit the refusal
    // names the missing nodes; only with five does it name the level.
    player().king.level = 25;
    enter({4});
    play({"tap image cuancheng_gray.png", "expect text 本階需點亮5項文明才可升階", "wait 1300"});
    enter({5});
    play({"tap image upgrade.png", "expect text 皇帝達到30級才可升階", "wait 1300", "expect no request 26002"});
}

TEST_F(Civilization, OnlyTheNewestTierOpensTheNextAndAWholeTierLightsNoMore) {
    // The screen opens on the second tier, the newest. Its 2 lit nodes leave the light button and
    // a grey upgrade; the first tier, whole and already followed by another, has neither.
    enter({8, 2});
    play({"expect text 2階文明", "expect image dianliang.png", "expect image cuancheng_gray.png"});
    play({"drag 100 450 300 460 300", "wait 400", "expect text 1階文明", "expect no image dianliang.png",
          "expect no image cuancheng_gray.png", "expect no image upgrade.png"});
}

TEST_F(Civilization, APageTurnsOnAFlatSwipeAndOnlyToATierThatIsOpen) {
    enter({8, 2});
    // All three drags go left, towards a third tier that is not open, and leave the page where it
    // is. They move 49 across, 200 across with 101 down, and 200 level.
    for (const char* drag : {"drag 300 450 251 450 300", "drag 300 450 100 551 300", "drag 300 450 100 450 300"}) {
        play({drag, "wait 400", "expect text 2階文明"});
    }
    // A drag of 200 to the right with 100 down is still flat enough to turn back one page. The
    // same way again does nothing, as no tier comes before the first.
    play({"drag 100 450 300 550 300", "wait 400", "expect text 1階文明"});
    play({"drag 100 450 300 450 300", "wait 400", "expect text 1階文明"});
}

TEST_F(Civilization, TheDiplomacyItemStopsAtTheCapAndMustBeOwned) {
    // Three points are short of a node's price of 4, so the light button leads to the item that
    // refills them. At the cap its use is refused before any request.
    player().king.diplomacy = 3;
    player().MaxDiplomacy = 3;
    enter({0});
    play({"tap image dianliang.png", "tap image shiyong.png", "expect text 外交點已滿", "expect no request 9006",
          "wait 1300"});

    // With the cap raised to 10 the item fills the points from 3 to exactly 10.
    player().MaxDiplomacy = 10;
    play({R"(answer 9006 {"Stat":1})", "tap image shiyong.png", "expect request 9006", "expect text 外交點：10",
          "wait 1300"});

    // With no points and no item left, the use button is grey and its tap only says that the item
    // is short.
    player().king.diplomacy = 0;
    player().treasure.set(item::diplomacy, 0);
    play({"tap image dianliang.png", "tap image grayShiyong.png", "expect text 通關文牒不足"});
}

}  // namespace
}  // namespace palace::civilization
