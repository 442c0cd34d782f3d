/*
 * Checks the sorting of claims and fragments and the arithmetic of making a beauty out of
 * fragments. Both sorts go by the ratio of what is held to what is needed: counters for claims,
 * fragment counts for beauties. The sorts and the tidying rewrite the lists in the player's state,
 * whereas fragmentsAfterSynthesis returns a new list.
 */
#include "rules/harem/beauty_hall.h"

#include <algorithm>

#include "rules/small_tables.h"

namespace palace::harem {
namespace {

class BeautyHall : public RulesTest {
protected:
    std::vector<int> claimOrder() {
        std::vector<int> ids;
        for (const BeautyClaim& claim : state.achieveBeauty) ids.push_back(claim.id);
        return ids;
    }
};

TEST_F(BeautyHall, ClaimsRunByFallingProgressWithEveryClaimedRowLast) {
    state.achieveJudgeValue = {{Counter::Levies, 5}, {Counter::Favours, 1}};
    // A claimed row of the highest ratio first, and rows of equal ratio: a sort that is not strict would be undefined.
    state.achieveBeauty = {
        {.id = 1, .counter = Counter::Levies, .needed = 1, .beautyid = 1, .claimed = true},
        {.id = 2, .counter = Counter::Favours, .needed = 4, .beautyid = 2},
        {.id = 3, .counter = Counter::Levies, .needed = 10, .beautyid = 3},
        {.id = 4, .counter = Counter::Favours, .needed = 2, .beautyid = 1},
        {.id = 5, .counter = Counter::Levies, .needed = 2, .beautyid = 2},
        {.id = 6, .counter = Counter::Favours, .needed = 1, .beautyid = 3, .claimed = true},
    };
    sortClaims(state);
    // The ratios are 5/2 = 2.5 for claim 5, 0.5 for 3 and 4, and 1/4 for 2. Claim 1 has the
    // highest, 5/1, but being claimed puts it behind all of these.
    EXPECT_EQ(claimOrder(), (std::vector{5, 3, 4, 2, 1, 6}));
    EXPECT_TRUE(isReached(state, state.achieveBeauty[0]));
    EXPECT_FALSE(isReached(state, state.achieveBeauty[1]));
}

TEST_F(BeautyHall, FragmentsRunByFallingRatioThenStarAndTheTidyingKeepsEveryPositionRight) {
    for (int id = 1; id <= 3; ++id) tables.beauty.at(id).bFragment = 10 * id;
    state.bFragment = {{1, 5}, {2, 10}, {3, 30}, {9, 4}};
    sortFragments(tables, state);
    // 3 and 1 stand at 1.0 and 0.5, 2 at 0.5 with a star more than 1; 9 is unknown.
    EXPECT_EQ(state.bFragment, (std::vector<BeautyFragment>{{3, 30}, {2, 10}, {1, 5}, {9, 4}}));

    state.bFragment = {{1, 0}, {2, 7}, {3, 0}, {4, 2}};
    dropUsedFragments(state);
    EXPECT_EQ(state.bFragment, (std::vector<BeautyFragment>{{2, 7}, {4, 2}}));
    // Beauty 4 stood at position 3 before the empty entries went, so the lookup has to answer with
    // her new position.
    EXPECT_EQ(state.isbFragmentHave(4), 1U);
    // A missing id gives an empty optional, which stays distinct from position 0, where beauty 2
    // now stands.
    EXPECT_FALSE(state.isbFragmentHave(1));
}

TEST_F(BeautyHall, ASynthesisSendsTheListAsItWillBe) {
    for (int id = 1; id <= 3; ++id) tables.beauty.at(id).bFragment = 10;
    const std::vector<BeautyFragment> list{{1, 0}, {2, 25}, {3, 10}};
    EXPECT_EQ(fragmentsAfterSynthesis(tables, list, 2), (std::vector<BeautyFragment>{{1, 0}, {2, 15}, {3, 10}}));
    // Beauty 3 is used down to zero and her entry goes, while the empty entry of beauty 1, who is
    // not being made, stays.
    EXPECT_EQ(fragmentsAfterSynthesis(tables, list, 3), (std::vector<BeautyFragment>{{1, 0}, {2, 25}}));
    EXPECT_TRUE(fragmentsAfterSynthesis(tables, {{3, 10}}, 3).empty());
    EXPECT_TRUE(canSynthesise(tables, {3, 10}));
    EXPECT_FALSE(canSynthesise(tables, {3, 9}));
    // Beauty 9 is not in the table, so even 100 fragments are not enough.
    EXPECT_FALSE(canSynthesise(tables, {9, 100}));
}

}  // namespace
}  // namespace palace::harem
