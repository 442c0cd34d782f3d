#include "rules/harem/consort_tables.h"

#include <algorithm>
#include <cmath>

#include "base/row_reader.h"
#include "rules/tables/table_reader.h"

namespace palace {

namespace {

constexpr int interactions = 3;
constexpr std::string_view childFlag = "children";

InteractionRow readInteraction(const JsonReader& json) {
    RowReader row{json};
    return {.cost = readAmount(row.next()), .intimacy = readCount(row.next()), .etiquette = readAmount(row.next())};
}

Table<int> readChildStarWeights(const JsonReader& list) {
    if (list.size() > static_cast<std::size_t>(highestStar)) list.fail("a child has at most five stars");
    Table<int> weights = readTable(list, readCount);
    if (std::ranges::none_of(weights, [](int weight) { return weight > 0; })) list.fail("expected a weight above 0");
    return weights;
}

CardBoardRow readCard(const JsonReader& row, int rows) {
    CardBoardRow card{
        .weight = readPositive(row["weight"]),
        .awardType = readBetween(row["awardType"], 1, rows),
        .flag = readText(row["flag"]),
        .effect = readNumber(row["effect"]),
    };
    if (card.flag == childFlag && std::ceil(card.effect) > highestStar)
        row["effect"].fail("a child has at most five stars");
    return card;
}

Table<CardBoardRow> readCardBoard(const JsonReader& list) {
    const int rows = static_cast<int>(list.size());
    Table<CardBoardRow> board = readTable(list, [&](const JsonReader& row) { return readCard(row, rows); });
    // A full nursery leaves out the rows of children, and a draw must still be possible.
    if (std::ranges::all_of(board, [](const CardBoardRow& row) { return row.flag == childFlag; })) {
        list.fail("expected a row that gives no child");
    }
    return board;
}

}  // namespace

ConsortTables readConsortTables(const JsonReader& file) {
    const JsonReader texts = file["beautyText"];
    return {
        .interactAdd = readTable(file["interactAdd"], interactions, readInteraction),
        .beautyText = {.interact = readLines(texts["interact"]), .chongxing = readTable(texts["chongxing"], readLines)},
        .chongxingWeight = readTable(file["chongxingWeight"], highestStar, readChildStarWeights),
        .turnBand = readCardBoard(file["turnBand"]),
    };
}

}  // namespace palace
