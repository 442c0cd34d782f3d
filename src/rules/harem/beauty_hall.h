#pragma once

#include <vector>

#include "base/json_reader.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// The beauty hall: beauties claimed by achievement counters, and beauties synthesised from fragments.

namespace palace::harem {

/// A beauty whom a counter unlocks. The servers hand these out; the client knows them only from the load.
struct ClaimRow {
    Counter counter{};
    Amount needed = 1;  ///< above 0
    int beautyid = 0;
};

struct BeautyHallTables {
    Table<ClaimRow> achieveBeauty;  ///< by the row's type id
};

BeautyHallTables readBeautyHallTables(const JsonReader& file, const Tables& tables);

/// The counter's value against the value that it must reach.
double claimProgress(const PlayerState& state, const BeautyClaim& claim);
[[nodiscard]] bool isReached(const PlayerState& state, const BeautyClaim& claim);

/// The rows not yet claimed first, by falling progress, then the claimed ones; equal rows keep their order.
void sortClaims(PlayerState& state);

/// A beauty's fragments against what one synthesis takes; 0 for a beauty whom the tables lack.
double fragmentRatio(const Tables& tables, const BeautyFragment& row);
/// The fragments that one synthesis of her takes; 0 when the tables lack her, who cannot be synthesised.
int fragmentsNeeded(const Tables& tables, int beautyid);
[[nodiscard]] bool canSynthesise(const Tables& tables, const BeautyFragment& row);

/// Removes the rows that nothing is left of. Each remaining beauty's position is where her row now stands.
void dropUsedFragments(PlayerState& state);
/// By falling ratio and, at equal ratios, by falling star; equal rows keep their order.
void sortFragments(const Tables& tables, PlayerState& state);

/// The list after one synthesis of `beautyid`: her row lowered by what it takes, and left out when nothing remains.
/// The other rows stand as they are, in their order, rows of 0 among them.
std::vector<BeautyFragment> fragmentsAfterSynthesis(const Tables& tables, const std::vector<BeautyFragment>& list,
                                                    int beautyid);

}  // namespace palace::harem
