/*
 * Checks that the rows of a board are read from JSON with name and progress in the right places,
 * and that the cards of a chest advance the rows they match.
 */
#include <gtest/gtest.h>

#include "rules/harbor/sea_board.h"

namespace palace::harbor {
namespace {

SeaBoard sampleBoard() {
    constexpr auto boards =
        R"({"3": [[1,5,2,0], [1,5,9,1], [7,4,3,"賀禮","",2], [9,2,6,0,"藍晶",0,0,0,4], [5,0,50,0]]})";
    return readSeaBoards(JsonReader::parse(boards, "PortAwardJson")).at(3);
}

std::vector<Amount> progressOf(const SeaBoard& board) {
    std::vector<Amount> progress;
    for (const SeaBoardRow& row : board) progress.push_back(row.progress);
    return progress;
}

TEST(SeaBoards, GiftsAndGemsKeepTheirNameAndProgressInPlacesOfTheirOwn) {
    const SeaBoard board = sampleBoard();
    EXPECT_EQ(progressOf(board), (std::vector<Amount>{0, 1, 2, 4, 0}));
    EXPECT_EQ(board[2].award.name, "賀禮");
    EXPECT_EQ(board[3].award.name, "藍晶");
}

TEST(SeaBoards, AChestAdvancesEveryMatchButTheGuaranteedAwardCountsOnlyAsThat) {
    SeaBoard board = sampleBoard();
    const AwardCard must{AwardType::Item, 5, 2};
    // The second row goes from 1 to 4 by the card of 3 alone, since the guaranteed card marks the
    // first row as obtained instead. Two gems of 1 take 4 to 6. The item of id 4 misses the row of
    // type 7, because type and id must both match.
    advanceBoard(
        board, {must, {AwardType::Item, 5, 3}, {AwardType::Gem, 2, 1}, {AwardType::Gem, 2, 1}, {AwardType::Item, 4, 7}},
        must);
    EXPECT_EQ(progressOf(board), (std::vector<Amount>{obtained, 4, 2, 6, 0}));
}

}  // namespace
}  // namespace palace::harbor
