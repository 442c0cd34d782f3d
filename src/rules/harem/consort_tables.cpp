#include "rules/harem/consort_tables.h"

#include <algorithm>
#include <cmath>

#include "base/row_reader.h"
#include "rules/tables/table_reader.h"

namespace palace {

namespace {

constexpr int interactions = 3;
constexpr std::string_view childFlag = "children";
// The intimacy bar shows 0 to 100, and a day's three interactions must be able to reach a certain birth.
constexpr int mostIntimacyPerInteraction = 33;
constexpr int certainBirthIntimacy = 90;

InteractionRow readInteraction(const JsonReader& json) {
    RowReader row{json};
    const Amount cost = readAmount(row.next());
    const JsonReader intimacy = row.next();
    return {.cost = cost,
            .intimacy = readBetween(intimacy, 0, mostIntimacyPerInteraction),
            .etiquette = readAmount(row.next())};
}

Table<InteractionRow> readInteractions(const JsonReader& list) {
    Table<InteractionRow> rows = readTable(list, interactions, readInteraction);
    // Three interactions of a day, of any kinds.
    bool reaches = false;
    for (const InteractionRow& first : rows) {
        for (const InteractionRow& second : rows) {
            for (const InteractionRow& third : rows) {
                reaches = reaches || first.intimacy + second.intimacy + third.intimacy == certainBirthIntimacy;
            }
        }
    }
    if (!reaches) list.fail("expected three interactions that give 90 intimacy together");
    return rows;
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
    // A full nursery leaves out only the rows of children themselves, so no other row may lead to one.
    for (int id = 1; id <= board.lastId(); ++id) {
        const int applied = board.at(id).awardType;
        if (applied != id && board.at(applied).flag == childFlag) {
            list.at(static_cast<std::size_t>(id - 1))["awardType"].fail("leads to a row of children");
        }
    }
    return board;
}

}  // namespace

ConsortTables readConsortTables(const JsonReader& file) {
    const JsonReader texts = file["beautyText"];
    return {
        .interactAdd = readInteractions(file["interactAdd"]),
        .beautyText = {.interact = readLines(texts["interact"]), .chongxing = readTable(texts["chongxing"], readLines)},
        .chongxingWeight = readTable(file["chongxingWeight"], highestStar, readChildStarWeights),
        .turnBand = readCardBoard(file["turnBand"]),
    };
}

}  // namespace palace
