/*
 * Checks what a veteran may do with the beauties he owns: raise a star (4014), serve (4008), equip
 * a skill (4016) and leave a palace (4002). Each test looks up a beauty's key by her config id,
 * sends a request with that key, and reads 4001 again to see what changed. The client works out
 * the resulting figures itself, so a serving request that is off by one has to be refused.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "realm/realm_fixture.h"

namespace palace::realm {
namespace {

// The veteran's heroine sits in palace 1 and 西施 (5 stars) in palace 3; 虞姬 (4 stars) has broken through five
// times and sits nowhere, nor do 趙飛燕 (at the level cap of 49), 謝道韞, 羅敷 and 碧玉.
class RealmBeautyDetail : public RealmTest {
protected:
    void SetUp() override { enterAsVeteran(); }

    /// The row of the first beauty of that config id.
    JsonReader beautyRow(int beautyId) {
        // Column 0 of a row is the key that requests take as BeautyID, and column 1 the config id.
        // The two must not be mixed up.
        for (const JsonReader& row : look("4001")["BeautyList"].elements()) {
            if (row.at(1).integer() == beautyId) return row;
        }
        // Throwing makes a missing beauty fail the test here, instead of sending a request with a
        // meaningless key.
        throw std::out_of_range("no such beauty");
    }
    Amount keyOf(int beautyId) { return beautyRow(beautyId).at(0).amount(); }
    // Goes by key and not by config id, since another beauty could share the config id.
    bool isOwned(Amount key) {
        for (const JsonReader& row : look("4001")["BeautyList"].elements()) {
            if (row.at(0).amount() == key) return true;
        }
        return false;
    }
};

TEST_F(RealmBeautyDetail, AStarUpSpendsTheBreakThroughsOnceAndOnlyForAFourStarBeauty) {
    const Amount yuji = keyOf(8);
    EXPECT_TRUE(isRefused("4014", fmt::format("BeautyID={}", keyOf(2)))) << "five stars";
    EXPECT_TRUE(isRefused("4014", fmt::format("BeautyID={}", keyOf(7)))) << "no break-through";
    EXPECT_TRUE(isRefused("4014", "BeautyID=999999")) << "not owned";
    ASSERT_TRUE(succeeded(client.send("4014", fmt::format("BeautyID={}", yuji))));
    EXPECT_EQ(beautyRow(8).at(8).integer(), 0) << "break-through";
    EXPECT_EQ(beautyRow(8).at(9).integer(), 1) << "star-ups";
    // The first star-up took the break-throughs from 5 to 0, so a second has nothing to spend.
    EXPECT_TRUE(isRefused("4014", fmt::format("BeautyID={}", yuji)));
}

TEST_F(RealmBeautyDetail, ServingChecksTheMaterialsAndEveryFigureAndUsesThemUp) {
    const Amount heroine = keyOf(1);
    const Amount biyu = keyOf(29);
    const Amount pills = itemCount(9);
    // The pills and 碧玉 give 1,000 + 87 = 1,087 experience. Reaching level 8 takes 930 of it and
    // 157 stays over.
    const Amount books = itemCount(68);
    // Two pills of 500 and 碧玉 (1 star, worth (45 + 100) x 0.6 = 87) lift the heroine from level 1 to 8.
    const std::string good =
        fmt::format("BeautyID={}&Level=8&Exp=157&Att=224&Consume={};&ExpPills=2&Etiquette=3", heroine, biyu);
    // In turn: one experience too many, one attack too many, nothing used at all, the heroine
    // consumed by herself, 100 books, the five-star beauty 2 as material, and a book for beauty 7,
    // who is at the level cap.
    for (const std::string& fields : {
             fmt::format("BeautyID={}&Level=8&Exp=158&Att=224&Consume={};&ExpPills=2&Etiquette=3", heroine, biyu),
             fmt::format("BeautyID={}&Level=8&Exp=157&Att=225&Consume={};&ExpPills=2&Etiquette=3", heroine, biyu),
             fmt::format("BeautyID={}&Level=1&Exp=0&Att=143&Consume=&ExpPills=0&Etiquette=0", heroine),
             fmt::format("BeautyID={}&Level=1&Exp=0&Att=143&Consume={};&ExpPills=0&Etiquette=0", heroine, heroine),
             fmt::format("BeautyID={}&Level=1&Exp=0&Att=143&Consume=&ExpPills=0&Etiquette=100", heroine),
             fmt::format("BeautyID={}&Level=1&Exp=0&Att=143&Consume={};&ExpPills=0&Etiquette=0", heroine, keyOf(2)),
             fmt::format("BeautyID={}&Level=49&Exp=0&Att=639&Consume=&ExpPills=0&Etiquette=1", keyOf(7)),
         }) {
        EXPECT_TRUE(isRefused("4008", fields)) << fields;
    }
    // Read after the refusals and just before the good request, so that the difference below is
    // due to the three books alone, at 50 each.
    const Amount etiquette = beautyRow(1).at(11).amount();
    ASSERT_TRUE(succeeded(client.send("4008", good)));
    const JsonReader row = beautyRow(1);
    EXPECT_EQ(row.at(3).integer(), 8);
    EXPECT_EQ(row.at(4).amount(), 157);
    EXPECT_EQ(row.at(5).number(), 224);
    EXPECT_EQ(row.at(11).amount(), etiquette + 150);
    EXPECT_EQ(itemCount(9), pills - 2);
    EXPECT_EQ(itemCount(68), books - 3);
    EXPECT_FALSE(isOwned(biyu));
}

TEST_F(RealmBeautyDetail, OnlyALearnedRankSkillIsEquipped) {
    const JsonReader heroine = beautyRow(1);
    // Column 12 lists the skills she has learned and column 13 holds the one equipped. Skill 44 is
    // refused because she has not learned it.
    const int learned = heroine.at(12).at(0).integer();
    EXPECT_TRUE(isRefused("4016", fmt::format("BeautyID={}&PPSkill=44", heroine.at(0).amount())));
    ASSERT_TRUE(succeeded(client.send("4016", fmt::format("BeautyID={}&PPSkill={}", heroine.at(0).amount(), learned))));
    EXPECT_EQ(beautyRow(1).at(13).integer(), learned);
}

TEST_F(RealmBeautyDetail, NeitherTheHeroineNorTheOccupantOfTheFirstPalaceLeaves) {
    // BeautyID=0 empties a palace. Palace 1 may not be emptied, while palace 3 may.
    EXPECT_TRUE(isRefused("4002", "PalacePos=1&BeautyID=0"));
    ASSERT_TRUE(succeeded(client.send("4002", "PalacePos=3&BeautyID=0")));
    // The list counts from 0, so palace 3 is at index 2; its column 2 holds the occupant's key, or
    // 0 if there is none.
    EXPECT_EQ(look("4001")["PalaceList"].at(2).at(2).amount(), 0);
}

}  // namespace
}  // namespace palace::realm
