/*
 * Measures and orders the claim and fragment rows of the player state, and reads the table of
 * claims. `fragmentsNeeded` is the base of the fragment half: the ratio, the synthesis check and
 * the list after a synthesis all take their requirement from it. The sorts and `dropUsedFragments`
 * change the state in place, whereas `fragmentsAfterSynthesis` builds a new list and leaves its
 * input alone.
 */
#include "rules/harem/beauty_hall.h"

#include <algorithm>

#include "rules/tables/table_reader.h"

namespace palace::harem {

namespace {

/// Counter 23 is raised only by the card board, which may be out of reach, so that no row can rest on it.
constexpr Counter unreachableCounter = Counter::BeautyDraws;

ClaimRow readClaimRow(const JsonReader& row, const Tables& tables) {
    ClaimRow claim{
        .counter = readEnum(row["counter"], Counter::FirstServerKept, Counter::GoodsLevelsGained),
        .needed = readAmount(row["needed"]),
        .beautyid = readReference(row["beautyid"], tables.beauty),
    };
    if (claim.counter == unreachableCounter) row["counter"].fail("no screen raises this counter");
    // A 0 would leave `claimProgress` nothing to divide by.
    if (claim.needed <= 0) row["needed"].fail("expected a value above 0");
    return claim;
}

int starOf(const Tables& tables, int beautyid) {
    const BeautyRow* row = tables.beauty.find(beautyid);
    return row ? row->starLevel : 0;
}

}  // namespace

BeautyHallTables readBeautyHallTables(const JsonReader& file, const Tables& tables) {
    return {.achieveBeauty =
                readTable(file["achieveBeauty"], [&](const JsonReader& row) { return readClaimRow(row, tables); })};
}

double claimProgress(const PlayerState& state, const BeautyClaim& claim) {
    // Such a claim counts as complete, which also avoids a division by 0. Other results are not
    // held to 1: 60 of 40 gives 1.5 and sorts ahead of an exact 1.
    if (claim.needed <= 0) return 1;
    return static_cast<double>(state.counter(claim.counter)) / static_cast<double>(claim.needed);
}

bool isReached(const PlayerState& state, const BeautyClaim& claim) {
    return state.counter(claim.counter) >= claim.needed;
}

void sortClaims(PlayerState& state) {
    // The claimed flag first, as a key of its own, so that the order is strict and weak.
    std::ranges::stable_sort(state.achieveBeauty, [&state](const BeautyClaim& a, const BeautyClaim& b) {
        if (a.claimed != b.claimed) return !a.claimed;
        // Two claimed rows compare as equal whatever their progress, so the stable sort leaves
        // them in place.
        return !a.claimed && claimProgress(state, a) > claimProgress(state, b);
    });
}

int fragmentsNeeded(const Tables& tables, int beautyid) {
    const BeautyRow* row = tables.beauty.find(beautyid);
    return row ? row->bFragment : 0;
}

double fragmentRatio(const Tables& tables, const BeautyFragment& row) {
    const int needed = fragmentsNeeded(tables, row.beautyid);
    return needed > 0 ? static_cast<double>(row.count) / needed : 0;
}

bool canSynthesise(const Tables& tables, const BeautyFragment& row) {
    const int needed = fragmentsNeeded(tables, row.beautyid);
    // Without the first test, a beauty whom the tables lack would need 0 and pass with no
    // fragments at all.
    return needed > 0 && row.count >= needed;
}

void dropUsedFragments(PlayerState& state) {
    std::erase_if(state.bFragment, [](const BeautyFragment& row) { return row.count <= 0; });
}

void sortFragments(const Tables& tables, PlayerState& state) {
    std::ranges::stable_sort(state.bFragment, [&tables](const BeautyFragment& a, const BeautyFragment& b) {
        const double ratioA = fragmentRatio(tables, a);
        const double ratioB = fragmentRatio(tables, b);
        // Different requirements can tie: 10 of 20 and 20 of 40 are both 0.5, and then the star
        // decides.
        if (ratioA != ratioB) return ratioA > ratioB;
        return starOf(tables, a.beautyid) > starOf(tables, b.beautyid);
    });
}

std::vector<BeautyFragment> fragmentsAfterSynthesis(const Tables& tables, const std::vector<BeautyFragment>& list,
                                                    int beautyid) {
    std::vector<BeautyFragment> after;
    // Each row is a copy, so lowering it does not touch `list`.
    for (BeautyFragment row : list) {
        if (row.beautyid == beautyid) {
            // With 40 needed, a count of 50 leaves 10, and one of 40 leaves out the row. A count
            // below 40 would lose its row too, so `canSynthesise` has to hold beforehand.
            row.count -= fragmentsNeeded(tables, beautyid);
            if (row.count <= 0) continue;
        }
        after.push_back(row);
    }
    return after;
}

}  // namespace palace::harem
