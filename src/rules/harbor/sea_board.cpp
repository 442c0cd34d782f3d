/*
 * Reads each sea's award board with its progress, and moves that progress on when a chest is
 * opened. Rows are matched to awards by type and id alone.
 */
#include "rules/harbor/sea_board.h"

#include <charconv>

#include "base/row_reader.h"

namespace palace::harbor {

namespace {

SeaBoardRow readBoardRow(const JsonReader& json) {
    RowReader row{json};
    AwardCard award{.type = static_cast<AwardType>(row.integer()), .id = row.integer(), .count = row.amount()};
    // Gifts and gems carry extra cells between the count and the progress. All of them must be
    // consumed here, or the progress would be read from the wrong cell.
    if (award.type == AwardType::DynamicGift) {
        award.name = row.text();
        row.skip();
    } else if (award.type == AwardType::Gem) {
        constexpr int unreadAfterName = 3;
        row.skip();
        award.name = row.text();
        for (int i = 0; i < unreadAfterName; ++i) row.skip();
    }
    return {.award = std::move(award), .progress = row.amount()};
}

void addProgress(SeaBoard& board, const AwardCard& award, Amount count) {
    for (SeaBoardRow& row : board) {
        if (row.award.type == award.type && row.award.id == award.id) row.progress += count;
    }
}

}  // namespace

std::map<int, SeaBoard> readSeaBoards(const JsonReader& boards) {
    std::map<int, SeaBoard> bySea;
    for (const auto& [key, board] : boards.fields()) {
        int sea = 0;
        if (std::from_chars(key.data(), key.data() + key.size(), sea).ec != std::errc{}) board.fail("not a sea");
        bySea[sea] = board.map(readBoardRow);
    }
    return bySea;
}

void advanceBoard(SeaBoard& board, const std::vector<AwardCard>& awards, const std::optional<AwardCard>& mustAward) {
    for (const AwardCard& award : awards) addProgress(board, award, award.count);
    if (!mustAward || board.empty()) return;
    // Takes back what the loop above counted for this award: a row at 10 goes to 13 for a count of
    // 3 and returns to 10. The first row is set last, so that its mark overrides any counting.
    addProgress(board, *mustAward, -mustAward->count);
    board.front().progress = obtained;
}

}  // namespace palace::harbor
