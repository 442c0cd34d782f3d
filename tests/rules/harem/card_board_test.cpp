/*
 * Checks the weighted draw of a board row and the award that the row gives. A row's awardType is
 * the number of the row whose flag and effect make the award, so two rows can give the same thing.
 * A child needs a free seat, and without one its row drops out of the draw and of what the board
 * can give. The random source returns a number set beforehand, and the range it was asked for
 * reveals the total weight.
 */
#include "rules/harem/card_board.h"

#include <gtest/gtest.h>

namespace palace::harem {
namespace {

/// Draws the number it is told, and remembers the range that it was asked for.
class ToldRandom : public Random {
public:
    void seed(std::uint64_t) override {}
    int between(int low, int high) override {
        asked = {low, high};
        return told;
    }
    double fraction() override { return 0; }

    int told = 1;
    std::pair<int, int> asked;
};

class CardBoardRules : public testing::Test {
protected:
    CardBoardRules() {
        // The weights add up to 30, 40, 60 and 100. The last row points to the second, so its own
        // effect of 7 must not appear in an award.
        tables.turnBand = {
            {.weight = 30, .awardType = 1, .flag = "experience", .effect = 200},
            {.weight = 10, .awardType = 2, .flag = "money", .effect = 5000},
            {.weight = 20, .awardType = 3, .flag = "children", .effect = 2.3},
            {.weight = 40, .awardType = 2, .flag = "none", .effect = 7},
        };
    }

    int drawn(int number, bool hasFreeSeat) {
        random.told = number;
        return drawBoardRow(tables, hasFreeSeat, random);
    }

    ConsortTables tables;
    ToldRandom random;
};

TEST_F(CardBoardRules, ARowGivesWhatTheRowThatItNamesGives) {
    EXPECT_EQ(boardFace(tables, 1), (BoardFace{BoardAward::Experience, 200}));
    // A child's star of 2.3 is raised to 3; the last row names the second, and gives its silver.
    EXPECT_EQ(boardFace(tables, 3), (BoardFace{BoardAward::Child, 3}));
    EXPECT_EQ(boardFace(tables, 4), (BoardFace{BoardAward::Silver, 5000}));
    // A flag that is not known gives nothing, and its effect of 9 is dropped with it.
    tables.turnBand = {{.weight = 1, .awardType = 1, .flag = "jewels", .effect = 9}};
    EXPECT_EQ(boardFace(tables, 1), (BoardFace{BoardAward::Nothing, 0}));
}

TEST_F(CardBoardRules, ADrawTakesTheFirstRowWhoseRunningWeightReachesTheNumber) {
    for (const auto& [number, row] :
         std::vector<std::pair<int, int>>{{1, 1}, {30, 1}, {31, 2}, {40, 2}, {41, 3}, {60, 3}, {61, 4}, {100, 4}}) {
        EXPECT_EQ(drawn(number, true), row) << number;
    }
    EXPECT_EQ(random.asked, (std::pair{1, 100}));
}

TEST_F(CardBoardRules, WithoutAFreeSeatNoChildRowIsACandidate) {
    // Row 3 takes its weight of 20 out of the total, so the sums are 30, 40 and 80, and 41 now
    // falls to row 4.
    for (const auto& [number, row] : std::vector<std::pair<int, int>>{{40, 2}, {41, 4}, {80, 4}}) {
        EXPECT_EQ(drawn(number, false), row) << number;
    }
    EXPECT_EQ(random.asked, (std::pair{1, 80}));
    EXPECT_FALSE(isBoardCandidate(tables, 3, false));
    EXPECT_TRUE(isBoardCandidate(tables, 3, true));
}

TEST_F(CardBoardRules, TheRealmKnowsWhatTheBoardCanGive) {
    EXPECT_TRUE(canBoardGive(tables, {BoardAward::Silver, 5000}, false));
    EXPECT_TRUE(canBoardGive(tables, {BoardAward::Child, 3}, true));
    // Kind and amount must both match the award of a row, so a single silver more is refused.
    EXPECT_FALSE(canBoardGive(tables, {BoardAward::Silver, 5001}, true));
    EXPECT_FALSE(canBoardGive(tables, {BoardAward::Child, 3}, false));
    EXPECT_FALSE(canBoardGive(tables, {BoardAward::Nothing, 0}, true));
}

}  // namespace
}  // namespace palace::harem
