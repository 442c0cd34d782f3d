/*
 * Checks how tiers of nodes are counted, lit and opened, using the installed tables instead of
 * made-up ones. Progress is a list of lit counts, one for a tier, starting with tier 1. The
 * expected numbers come from those tables, so a change to them can fail these tests with the rules
 * untouched.
 */
#include "rules/civilization/civilization.h"

#include <gtest/gtest.h>

#include "base/install_paths.h"

namespace palace::civilization {
namespace {

// The first tier has 8 nodes, costs 4 a node and opens the second, at level 30, once 5 are lit; there are 6 tiers.
const Tables& shipped() {
    static const Tables tables = loadTables(defaultTablesDir());
    return tables;
}

TEST(Civilization, CountsFromTheServerStayWithinTheTables) {
    // Eight counts against six tiers give 6; the 9 is cut to the tier's 8 nodes, the -1 reads as
    // 0, and tier 7 lies past the tables.
    const ScienceLevels levels{9, -1, 3, 0, 0, 0, 0, 0};
    EXPECT_EQ(get_Current_Civilization_Lv(shipped(), levels), 6);
    EXPECT_EQ(get_CurrentLv_CompleteNum(shipped(), levels, 1), 8);
    EXPECT_EQ(get_CurrentLv_CompleteNum(shipped(), levels, 2), 0);
    EXPECT_EQ(get_CurrentLv_CompleteNum(shipped(), levels, 7), 0);
    EXPECT_FALSE(hasUnlitNode(shipped(), levels, 1));
    EXPECT_TRUE(hasUnlitNode(shipped(), levels, 2));
    EXPECT_EQ(get_Current_Civilization_Lv(shipped(), {}), 0);
}

TEST(Civilization, ATierOpensTheNextOnceLitEnoughAndThenByTheEmperorsLevel) {
    struct Case {
        ScienceLevels levels;
        int kingLevel;
        int tier;
        TierRefusal refusal;
    };
    // With {8, 0} tier 2 is already open, so tier 1 is refused even though it is full; tier 6 is
    // the last and has nothing to open.
    for (const Case& each : {
             Case{{4}, 20, 1, TierRefusal::TooFewLit},  // the nodes are named first
             Case{{5}, 29, 1, TierRefusal::KingTooLow},
             Case{{5}, 30, 1, TierRefusal::None},
             Case{{8, 0}, 99, 1, TierRefusal::NotNewest},
             Case{{8, 8, 8, 8, 8, 8}, 99, 6, TierRefusal::NotNewest},
             Case{{}, 99, 0, TierRefusal::NotNewest},
         }) {
        EXPECT_EQ(whyTierStaysShut(shipped(), each.levels, each.kingLevel, each.tier), each.refusal)
            << each.levels.size() << " tiers, level " << each.kingLevel;
    }
}

TEST(Civilization, AGaugeWithNothingToReachIsFull) {
    // A target of 0 gives a full gauge instead of a division by zero; other shares are held
    // between 0 and 1.
    EXPECT_EQ(reachedShare(0, 0), 1);
    EXPECT_EQ(reachedShare(3, 0), 1);
    EXPECT_EQ(reachedShare(3, 8), 0.375);
    EXPECT_EQ(reachedShare(9, 8), 1);
    EXPECT_EQ(reachedShare(-1, 8), 0);
}

TEST(Civilization, LightingAndOpeningChangeOnlyTheirOwnCount) {
    EXPECT_EQ(withNodeLit({8, 2}, 2), (ScienceLevels{8, 3}));
    // A negative count is raised to 0 before the node is added, so -3 becomes 1 and not -2.
    EXPECT_EQ(withNodeLit({8, -3}, 2), (ScienceLevels{8, 1}));
    EXPECT_EQ(withTierOpened({8, 2}), (ScienceLevels{8, 2, 0}));
}

}  // namespace
}  // namespace palace::civilization
