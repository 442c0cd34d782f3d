/*
 * Draws from the card board (4007) and refills it (4009) as a veteran with three draws. The
 * refused requests come before accepted ones, and the count of draws left shows that a refusal
 * costs none.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "realm/realm_fixture.h"

// The card board's draws, which the client rolls and the realm holds to what the board can give.
namespace palace::realm {
namespace {

class RealmCardBoard : public RealmTest {
protected:
    void SetUp() override {
        enterAsVeteran();
        // The key of the first beauty in the list, which draw() puts into each request.
        heroine = look("4001")["BeautyList"].at(0).at(0).amount();
    }

    Amount drawsLeft() { return look("4001").amount("TurnBoradNum"); }
    std::string draw(std::string_view fields) { return fmt::format("BeautyID={}&{}", heroine, fields); }
    std::string childOfOneStar(std::string_view rest) {
        // The attribute comes from the realm's own tables, so a child is refused only for the
        // field that a test gets wrong, such as Num or the seat.
        const int att = tables().childrenAttType.at(1).weight.at(1).att;
        return draw(fmt::format("Type=3&SeatID=1&ImageID=2&Star=1&Sex=1&Att={}&Aptitude=1&{}", att, rest));
    }

    Amount heroine = 0;
};

TEST_F(RealmCardBoard, TakesOnlyAnAwardThatARowGives) {
    ASSERT_EQ(drawsLeft(), 3);
    // Silver of 4,999 or 50,000, a level of 60, 201 at level 1, a child with Num=4, a beauty who
    // is not owned and a draw type of 4 all match no row.
    for (const std::string& wrong : {
             draw("Type=2&SeatID=1&Num=4999"),
             draw("Type=2&SeatID=1&Num=50000"),
             draw("Type=1&SeatID=1&Level=60&Num=0"),
             draw("Type=1&SeatID=1&Level=1&Num=201"),
             childOfOneStar("Num=4"),
             fmt::format("BeautyID=999&Type=0&SeatID=1"),
             draw("Type=4&SeatID=1"),
         }) {
        EXPECT_TRUE(isRefused("4007", wrong)) << wrong;
    }
    const Amount silver = roleInfo("Silver");
    ASSERT_TRUE(succeeded(client.send("4007", draw("Type=2&SeatID=1&Num=5000"))));
    EXPECT_EQ(roleInfo("Silver"), silver + 5000);
    EXPECT_EQ(drawsLeft(), 2);
}

TEST_F(RealmCardBoard, AChildTakesTheFreeSeatAndGivesItsKey) {
    // Moves the same child to seat 2, which is not free. Both texts have 8 characters, so the rest
    // of the request stays intact.
    std::string elsewhere = childOfOneStar("Num=1");
    elsewhere.replace(elsewhere.find("SeatID=1"), 8, "SeatID=2");
    EXPECT_TRUE(isRefused("4007", elsewhere));
    const JsonReader reply = client.send("4007", childOfOneStar("Num=1"));
    ASSERT_TRUE(succeeded(reply));
    const Amount child = reply.amount("PrinceID");
    EXPECT_NE(look("29001")["ChildrenList"].dump().find(fmt::format("[{},2,", child)), std::string::npos);
    // The reply already carries the Diplomacy that a fresh look reports.
    EXPECT_EQ(reply.amount("Diplomacy"), look().amount("Diplomacy"));
    // The only seat is taken: no second child, though the rest of the board still draws.
    EXPECT_TRUE(isRefused("4007", childOfOneStar("Num=1")));
    ASSERT_TRUE(succeeded(client.send("4007", draw("Type=0"))));
    // Of three draws, the child took one and the draw of type 0 another; the refused second child
    // took none.
    EXPECT_EQ(drawsLeft(), 1);
}

TEST_F(RealmCardBoard, ARefillTakesOneItemForThreeDraws) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(succeeded(client.send("4007", draw("Type=0&SeatID=1"))));
    EXPECT_TRUE(isRefused("4007", draw("Type=0&SeatID=1")));
    // Both the item and the amount must be right: item 24 is refused, and so are two of item 25.
    EXPECT_TRUE(isRefused("4009", "GoodsType=24&GoodsNum=1"));
    EXPECT_TRUE(isRefused("4009", "GoodsType=25&GoodsNum=2"));
    const Amount items = itemCount(25);
    ASSERT_TRUE(succeeded(client.send("4009", "GoodsType=25&GoodsNum=1")));
    EXPECT_EQ(itemCount(25), items - 1);
    EXPECT_EQ(drawsLeft(), 3);
}

}  // namespace
}  // namespace palace::realm
