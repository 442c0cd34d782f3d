/*
 * Follows a card draw and a refill of draws from the request to the change in the player state.
 * The first test hands built draws to the field encoder alone. The fixture's tests log in, send
 * through the game and let session time pass before they look at the state. Each of these tries
 * the failing request first and the plain one afterwards, because a success changes the very state
 * that a failure must leave alone.
 */
#include "screens/harem/hall/board_actions.h"

#include <gtest/gtest.h>

#include "playtest/session.h"
#include "rules/birth.h"
#include "rules/harem/favour.h"
#include "ui/router/loader.h"

// The card board's draw and refill, with the fields as the servers read them.
namespace palace::harem {
namespace {

TEST(BoardDrawFields, EachKindCarriesItsOwnFieldsInTheServersOrder) {
    const BeautyKey key{5};
    const auto form = [](const BoardDraw& draw) { return sumEncode(boardDrawFields(draw)); };
    EXPECT_EQ(form({.beauty = key, .face = {BoardAward::Nothing, 0}}), "Type=0&BeautyID=5");
    // A draw counts seats from 0 and the request counts them from 1, so seat 1 goes out as
    // SeatID=2.
    EXPECT_EQ(form({.beauty = key, .face = {BoardAward::Silver, 5000}, .seat = 1}),
              "Type=2&BeautyID=5&SeatID=2&Num=5000");
    // For experience, Num is what the beauty holds after the draw, not the 200 on the card: she
    // ends at level 40 with 0, hence Level=40 and Num=0.
    EXPECT_EQ(form({.beauty = key,
                    .face = {BoardAward::Experience, 200},
                    .seat = 0,
                    .levelled = Beauty{.lv = 40, .experience = 0}}),
              "Type=1&BeautyID=5&SeatID=1&Level=40&Num=0");
    EXPECT_EQ(form({.beauty = key,
                    .face = {BoardAward::Child, 2},
                    .seat = 0,
                    .child = Child{.imgNum = 4, .starLv = 2, .sex = Sex::Daughter, .att = 30, .aptitude = 3}}),
              "Type=3&BeautyID=5&SeatID=1&ImageID=4&Star=2&Sex=2&Att=30&Aptitude=3&Num=2");
}

class BoardActions : public testing::Test {
protected:
    // The fatal check keeps the test body from running unless three draws are left, which the
    // later counts of 3 and 2 rely on.
    void SetUp() override {
        session.run("login veteran");
        loadChain(game(), {load::children, load::beauties}, [] {});
        session.wait(500ms);
        ASSERT_EQ(player().turnBoradNum, 3);
    }

    /// A draw of a child for the heroine, as the board would roll it.
    BoardDraw childDraw() {
        // Beauty and seat come from a real roll; only the outcome is replaced. The levelled beauty
        // is cleared so that the draw carries a child and nothing else.
        BoardDraw draw = rollBoardDraw(game(), *player().mainBeautyId);
        draw.face = {BoardAward::Child, 1};
        draw.levelled.reset();
        draw.child = birthChildren(game().gSetting, game().platform.random(),
                                   {.star = 1, .mother = draw.beauty, .serverNow = game().serverNow()});
        return draw;
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }

    playtest::Session session;
    int failures = 0;
    std::vector<BoardDraw> confirmed;
};

TEST_F(BoardActions, AChildIsStoredUnderTheServersKeyInTheFirstFreeSeat) {
    // A fault holds for the draw that follows it: after the third round the plain draw below
    // succeeds without any reset. Each round must end in the failure callback, with the draws and
    // the seat untouched.
    for (const char* fault : {"refuse 4007", "drop 4007", "garble 4007"}) {
        session.run(fault);
        drawCard(
            game(), childDraw(), [this](const BoardDraw& done) { confirmed.push_back(done); }, [this] { ++failures; });
        session.wait(2000ms);
        session.run("expect mirror");
    }
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(player().turnBoradNum, 3);
    EXPECT_FALSE(player().seat.front().childrenIndex);

    // The newborn is born when she is drawn, which is when the draw is sent.
    const BoardDraw draw = childDraw();
    // The checks below look at the front seat, so the draw has to name seat 0.
    ASSERT_EQ(draw.seat, 0U);
    // A copy, because the entry in userBeauty changes with the draw and the counters are compared
    // with their earlier values.
    const Beauty mother = player().userBeauty.at(draw.beauty);
    const int diplomacy = player().king.diplomacy;
    drawCard(
        game(), draw, [this](const BoardDraw& done) { confirmed.push_back(done); }, [this] { ++failures; });
    session.wait(2000ms);
    ASSERT_EQ(confirmed.size(), 1U);
    EXPECT_EQ(failures, 3);
    const auto key = player().seat.front().childrenIndex;
    ASSERT_TRUE(key);
    EXPECT_EQ(player().children.at(*key), *draw.child);
    EXPECT_EQ(player().seat.front().seatTime, draw.child->birthTime);
    const Beauty& after = player().userBeauty.at(draw.beauty);
    EXPECT_EQ(after.baby.back(), *key);
    // The child's sex is not set by the test, so either counter may be the one that rises; only
    // their sum is sure to grow by 1.
    EXPECT_EQ(after.SonCounter + after.DaughterCounter, mother.SonCounter + mother.DaughterCounter + 1);
    EXPECT_EQ(confirmed.front().diplomacyGained, player().king.diplomacy - diplomacy);
    EXPECT_GT(confirmed.front().diplomacyGained, 0);
    EXPECT_EQ(player().turnBoradNum, 2);
    session.run("expect mirror");

    // The seat is taken now: the board cannot give another child, and the realm refuses one.
    EXPECT_FALSE(firstFreeSeat(player()));
    // The same draw still names seat 0, which now holds the first child, so the count of failures
    // goes from 3 to 4.
    drawCard(
        game(), draw, [this](const BoardDraw& done) { confirmed.push_back(done); }, [this] { ++failures; });
    session.wait(2000ms);
    EXPECT_EQ(failures, 4);
    session.run("expect mirror");
}

TEST_F(BoardActions, ARefillRestoresTheDrawsForOneItem) {
    player().turnBoradNum = 0;
    bool refilled = false;
    session.run("refuse 4009");
    refillDraws(game(), [&refilled] { refilled = true; });
    session.wait(2000ms);
    EXPECT_FALSE(refilled);
    EXPECT_EQ(player().turnBoradNum, 0);
    // Counted just before the refill that succeeds, so that the difference of 1 belongs to this
    // refill. The treasure's number for the item, 25, is also its GoodsType in the request.
    const Amount items = player().treasure.count(25);
    refillDraws(game(), [&refilled] { refilled = true; });
    session.run("until request 4009");
    session.run("expect request 4009 GoodsType=25 GoodsNum=1");
    session.wait(2000ms);
    EXPECT_TRUE(refilled);
    EXPECT_EQ(player().turnBoradNum, 3);
    EXPECT_EQ(player().treasure.count(25), items - 1);
}

}  // namespace
}  // namespace palace::harem
