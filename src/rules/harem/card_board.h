#pragma once

#include <optional>

#include "base/random.h"
#include "rules/harem/consort_tables.h"
#include "rules/state/player_state.h"

// The card board: a draw turns up one owned beauty's card and gives one award drawn by weight from `turnBand`.
namespace palace::harem {

enum class BoardAward { Nothing = 0, Experience = 1, Silver = 2, Child = 3 };

struct BoardFace {
    BoardAward kind = BoardAward::Nothing;
    int amount = 0;  ///< experience, silver or the child's star
    bool operator==(const BoardFace&) const = default;
};

/// What drawing row `row` gives: the `flag` and `effect` of the row that its `awardType` names.
BoardFace boardFace(const ConsortTables& tables, int row);

/// Whether a draw may give that row: a child's only with a free nursery seat.
bool isBoardCandidate(const ConsortTables& tables, int row, bool hasFreeSeat);

/// Draws a row by weight among the candidates: a number from 1 to their total, and the first whose running sum
/// reaches it.
int drawBoardRow(const ConsortTables& tables, bool hasFreeSeat, Random& random);

/// Whether some candidate gives exactly this.
bool canBoardGive(const ConsortTables& tables, const BoardFace& face, bool hasFreeSeat);

/// The seed of a draw: the first six characters of the clock's seconds and a fraction, written out, read backwards.
std::uint64_t boardSeed(double clock, double fraction);

}  // namespace palace::harem
