/*
 * Checks three ways in which the hall and the fragments add to a veteran's beauties: claiming a
 * new one (8003), turning a claim for one he already owns into experience (8103), and making one
 * from fragments (4011). The client sends the finished result with each request, and the realm
 * accepts it only if it matches its own. Each test sends wrong variants first and the right one
 * last, so it also shows that a refusal uses up neither the claim nor the fragments.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

class RealmBeautyHall : public RealmTest {
protected:
    void SetUp() override { enterAsVeteran(); }

    // Claims and fragments are compared as JSON text, so that the order of the rows is checked
    // along with their values.
    std::string claims() { return look("8004")["AchieveBeauty"].dump(); }
    std::string fragments() { return look("4001")["BeautyFragment"].dump(); }
    // Gives 0 for a beauty who is not owned, which the tests use to tell whether she has arrived.
    Amount keyOf(int beautyId) {
        for (const JsonReader& row : look("4001")["BeautyList"].elements()) {
            if (row.at(1).integer() == beautyId) return row.at(0).amount();
        }
        return 0;
    }
};

TEST_F(RealmBeautyHall, GrantsAClaimOnceItsCounterIsReachedAndOnlyOnce) {
    // A veteran is of level 40, and owns seven beauties.
    EXPECT_THAT(claims(), testing::StartsWith("[[1,18,10,11,0],[2,11,5,29,0],[3,4,1,20,0],[4,18,20,7,0]"));
    // The first four each change one figure of the request that succeeds below: charm, beauty,
    // skill or star.
    for (const char* fields : {
             "Type=1&ConfigID=11&Att=138&SkillID=11&Star=4",  // another charm
             "Type=1&ConfigID=12&Att=137&SkillID=11&Star=4",  // another beauty than the row's
             "Type=1&ConfigID=11&Att=137&SkillID=1&Star=4",
             "Type=1&ConfigID=11&Att=137&SkillID=11&Star=5",
             "Type=3&ConfigID=20&Att=90&SkillID=20&Star=3",  // no levy yet
             "Type=4&ConfigID=7&Att=132&SkillID=7&Star=4",   // she is owned
             "Type=9&ConfigID=11&Att=137&SkillID=11&Star=4",
         }) {
        EXPECT_TRUE(isRefused("8003", fields)) << fields;
    }
    const JsonReader reply = client.send("8003", "Type=1&ConfigID=11&Att=137&SkillID=11&Star=4");
    ASSERT_TRUE(succeeded(reply));
    EXPECT_EQ(keyOf(11), reply.amount("BeautyID"));
    // The granted row is gone, and the list now starts with the claim of type 2.
    EXPECT_THAT(claims(), testing::StartsWith("[[2,11,5,29,0]"));
    EXPECT_TRUE(isRefused("8003", "Type=1&ConfigID=11&Att=137&SkillID=11&Star=4"));
}

TEST_F(RealmBeautyHall, HoldsAClaimedDuplicateToWhatItMakesOfHer) {
    // The claim of type 2 is for beauty 29, whom the veteran owns already, so it is worth
    // experience to her and not a second copy.
    const Amount key = keyOf(29);
    const auto fields = [](Amount beauty, std::string_view rest) {
        return fmt::format("Type=2&BeautyID={}&{}", beauty, rest);
    };
    // Wrong in turn: a level of 99, nine pills with the experience not turned into levels, a
    // second star, another beauty, and a key that nobody has.
    for (const std::string& wrong : {fields(key, "Star=1&Level=99&Exp=0&Att=41&ExpPills=0"),
                                     fields(key, "Star=1&Level=1&Exp=150&Att=41&ExpPills=9"),
                                     fields(key, "Star=2&Level=1&Exp=150&Att=41&ExpPills=0"),
                                     fields(keyOf(25), "Star=2&Level=1&Exp=400&Att=59&ExpPills=0"),
                                     fields(999, "Star=1&Level=1&Exp=150&Att=41&ExpPills=0")}) {
        EXPECT_TRUE(isRefused("8103", wrong)) << wrong;
    }
    // 150 experience take her through the 60 and 80 of her first two levels.
    const std::string right = fields(key, "Star=1&Level=3&Exp=10&Att=47.56&ExpPills=0");
    // 150 - 60 - 80 leaves 10 at level 3, and her attack goes from 41 to 47.56. The row below
    // shows that level and experience right after her ids.
    ASSERT_TRUE(succeeded(client.send("8103", right)));
    EXPECT_EQ(look("4001")["BeautyList"].dump().find(fmt::format("[{},29,29,3,10,", key)) != std::string::npos, true);
    EXPECT_TRUE(isRefused("8103", right));
}

TEST_F(RealmBeautyHall, TakesTheFragmentListOnlyAsTheSynthesisLeavesIt) {
    EXPECT_EQ(fragments(), "[[3,12],[9,12],[30,6],[10,40],[29,12]]");
    // The client sends the whole list as it stands after the synthesis, in pairs of beauty and
    // count. Beauty 30 costs 5 fragments, so her 6 must become 1 and the other counts must stay as
    // they were.
    const auto fields = [](std::string_view list) {
        return fmt::format("Fragment={}&ConfigID=30&SkillID=30&Star=1&Att=38", list);
    };
    for (const std::string& wrong : {
             fields("[[3,12],[9,12],[30,6],[10,40],[29,12]]"),         // nothing used
             fields("[[3,12],[9,12],[30,1],[10,40]]"),                 // a row left out
             fields("[[3,12],[9,12],[30,1],[10,40],[29,12],[29,0]]"),  // a beauty twice
             fields("[[3,12],[9,13],[30,1],[10,40],[29,12]]"),         // more than held
             fields("[[3,12],[9,12],[30,1],[10,40],[29,12],[99,0]]"),  // a beauty whom the tables lack
             std::string{"Fragment=[[3,12],[9,12],[30,6],[10,40],[29,12]]&ConfigID=9&SkillID=9&Star=4&Att=134"},
         }) {
        EXPECT_TRUE(isRefused("4011", wrong)) << wrong;
    }
    // The client's order is kept, and so are its rows of 0.
    ASSERT_TRUE(succeeded(client.send("4011", fields("[[5,0],[30,1],[3,12],[9,12],[10,40],[29,12]]"))));
    EXPECT_EQ(fragments(), "[[5,0],[30,1],[3,12],[9,12],[10,40],[29,12]]");
    EXPECT_NE(keyOf(30), 0);
    // Only 1 of the 5 fragments needed is left, so leaving her row out does not pay for a second
    // synthesis.
    EXPECT_TRUE(isRefused("4011", fields("[[3,12],[9,12],[10,40],[29,12]]")));
}

}  // namespace
}  // namespace palace::realm
