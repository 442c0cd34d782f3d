/*
 * Picks a board row by weight and turns it into an award. `drawBoardRow` chooses the row,
 * `boardFace` finds what it gives, and `canBoardGive` tests a face against the same candidates, so
 * it must be told the same about the free seat as the draw was.
 */
#include "rules/harem/card_board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rules/harem/favour.h"

namespace palace::harem {

namespace {

BoardAward kindOf(const std::string& flag) {
    if (flag == "experience") return BoardAward::Experience;
    if (flag == "money") return BoardAward::Silver;
    if (flag == "children") return BoardAward::Child;
    return BoardAward::Nothing;
}

}  // namespace

BoardFace boardFace(const ConsortTables& tables, int row) {
    // Follows one step only: if row 2 names row 5, row 5's own `awardType` is not looked at.
    const CardBoardRow& applied = tables.turnBand.at(tables.turnBand.at(row).awardType);
    const BoardAward kind = kindOf(applied.flag);
    // An effect of 2.2 gives 3. Fixing the amount at 0 for nothing makes all such faces compare
    // equal.
    return {kind, kind == BoardAward::Nothing ? 0 : static_cast<int>(std::ceil(applied.effect))};
}

bool isBoardCandidate(const ConsortTables& tables, int row, bool hasFreeSeat) {
    // Looks at the row's own flag, which suffices because `readConsortTables` rejects other rows
    // that lead to a child.
    return hasFreeSeat || kindOf(tables.turnBand.at(row).flag) != BoardAward::Child;
}

int drawBoardRow(const ConsortTables& tables, bool hasFreeSeat, Random& random) {
    int total = 0;
    for (int row = 1; row <= tables.turnBand.lastId(); ++row) {
        if (isBoardCandidate(tables, row, hasFreeSeat)) total += tables.turnBand.at(row).weight;
    }
    const int drawn = random.between(1, total);
    int sum = 0;
    for (int row = 1; row <= tables.turnBand.lastId(); ++row) {
        if (!isBoardCandidate(tables, row, hasFreeSeat)) continue;
        sum += tables.turnBand.at(row).weight;
        // With weights 5, 3 and 2, a draw of 6 passes row 1 at 5 and stops at row 2, where the sum
        // is 8.
        if (sum >= drawn) return row;
    }
    return tables.turnBand.lastId();
}

bool canBoardGive(const ConsortTables& tables, const BoardFace& face, bool hasFreeSeat) {
    for (int row = 1; row <= tables.turnBand.lastId(); ++row) {
        if (isBoardCandidate(tables, row, hasFreeSeat) && boardFace(tables, row) == face) return true;
    }
    return false;
}

std::uint64_t boardSeed(double clock, double fraction) {
    return favourSeed(clock, fraction);
}

}  // namespace palace::harem
