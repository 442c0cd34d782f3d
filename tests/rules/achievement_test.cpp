/*
 * Follows an achievement from a rising counter to the award. Raising or setting a counter compares
 * it with the thresholds of the rows that watch it, stores marks in the state and returns the
 * stages to announce. The order of rows, the bar, the badge and the claim then work from those
 * stored marks, so many tests write the marks directly. Rows and stages are numbered from 1.
 */
#include "rules/achievement.h"

#include <gmock/gmock.h>

#include "rules/acquisition.h"
#include "rules/small_tables.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AchievementTest = RulesTest;
using enum StageMark;

/// Each stage is titled with its threshold.
AchievementRow row(Counter counter, const std::vector<Amount>& thresholds) {
    // The title doubles as the third field of a ReachedStage, so an expected "3" tells which
    // threshold was announced.
    std::vector<AchievementStage> stages;
    for (const Amount factor : thresholds) stages.push_back({std::to_string(factor), "", "", factor, {}, 1});
    return {static_cast<int>(counter), stages};
}

TEST_F(AchievementTest, AllNewStagesAreMarkedAndTheLastIsAnnounced) {
    // Rows 1 and 3 watch the same counter. At 3 levies row 1 passes 1 and 3, and stage 2 alone is
    // announced. At 9 both row 1's third stage and row 3's first are reached, and the one in the
    // later row is announced, though both become claimable.
    tables.achieve1 = {row(Counter::Levies, {1, 3, 9}), row(Counter::Voyages, {1}), row(Counter::Levies, {8})};
    EXPECT_THAT(achieveJudge(tables, state, Counter::Levies), IsEmpty());
    EXPECT_THAT(raiseCounter(tables, state, Counter::Levies, 3), ElementsAre(ReachedStage{1, 2, "3"}));
    EXPECT_THAT(state.achieve1[1], ElementsAre(Claimable, Claimable));
    EXPECT_THAT(raiseCounter(tables, state, Counter::Levies, 6), ElementsAre(ReachedStage{3, 1, "8"}));
    EXPECT_EQ(stageMark(state, 1, 3), Claimable);
    // A row without stored marks reads as Ahead; it needs no entry in the state.
    EXPECT_EQ(stageMark(state, 2, 1), Ahead);
}

TEST_F(AchievementTest, AMarkIsNeverChangedOrAnnouncedAgain) {
    tables.achieve1 = {row(Counter::KingLevel, {2, 5})};
    // Both stages are already marked, so neither a counter of 9 nor a fall back to 1 may touch
    // them. A claimed stage that turned claimable again would pay twice.
    state.achieve1[1] = {Claimed, Claimable};
    EXPECT_THAT(setCounter(tables, state, Counter::KingLevel, 9), IsEmpty());
    EXPECT_THAT(setCounter(tables, state, Counter::KingLevel, 1), IsEmpty());
    EXPECT_THAT(state.achieve1[1], ElementsAre(Claimed, Claimable));
}

TEST_F(AchievementTest, ARareCardCanReachTwoStages) {
    tables.achieve1 = {row(Counter::FourStarMinisters, {1}), row(Counter::Ministers, {1})};
    // One new card moves two counters, and each announces its own stage. The count of all
    // ministers comes first, which puts row 2 ahead of row 1.
    EXPECT_THAT(addUserMinister(tables, state, fourStars, MinisterKey{1}),
                ElementsAre(ReachedStage{2, 1, "1"}, ReachedStage{1, 1, "1"}));
}

TEST_F(AchievementTest, RowsWithAStageToClaimComeFirstAndEveryRowOnce) {
    tables.achieve1 = {row(Counter::Levies, {1, 2}), row(Counter::Voyages, {1}), row(Counter::Favours, {1}),
                       row(Counter::Beauties, {1, 2})};
    state.achieve1[2] = {Claimed};
    state.achieve1[3] = {Claimable};
    state.achieve1[4] = {Claimed, Claimable};
    // Rows 3 and 4 hold a claimable mark and lead; rows 1 and 2 follow. Within each group the
    // table's order is kept, and row 4 appears once although its first stage is claimed.
    EXPECT_THAT(achievementOrder(tables, state), ElementsAre(3, 4, 1, 2));
}

TEST_F(AchievementTest, TheBarFollowsTheFirstStageNotReached) {
    tables.achieve1 = {row(Counter::Levies, {4, 10})};
    struct Case {
        std::vector<StageMark> marks;
        Amount counter;
        double fill;
    };
    // The marks choose the threshold and the counter fills it: with no marks 1 of 4 gives 0.25,
    // and with stage 1 reached 5 of 10 gives 0.5. The fill stops at 1, as for 12 of 10, and with
    // no stage left it is 1 whatever the counter says.
    for (const auto& [marks, counter, fill] : std::vector<Case>{
             {{}, 1, 0.25}, {{Claimable}, 5, 0.5}, {{Claimed}, 12, 1}, {{Claimed, Claimed}, 3, 1}, {{}, 0, 0}}) {
        // Cleared each time, because a case without marks stands for a row with no entry and must
        // not inherit the last case's.
        state.achieve1.clear();
        if (!marks.empty()) state.achieve1[1] = marks;
        state.achieveJudgeValue[Counter::Levies] = counter;
        EXPECT_DOUBLE_EQ(achievementFill(tables, state, 1), fill) << counter;
    }
    // A threshold of 0 is reached by any counter.
    tables.achieve1 = {row(Counter::Levies, {0})};
    state.achieve1.clear();
    EXPECT_DOUBLE_EQ(achievementFill(tables, state, 1), 1);
}

TEST_F(AchievementTest, TheBadgeShowsWhetherAStageWaitsAndWhenAllAreClaimed) {
    tables.achieve1 = {row(Counter::Levies, {1, 2})};
    struct Case {
        std::vector<StageMark> marks;
        AchievementBadge badge;
    };
    // A claimable stage outranks the rest. One claimed stage of two is still Waiting, as the
    // second has not been reached.
    for (const auto& [marks, badge] : std::vector<Case>{{{}, AchievementBadge::Waiting},
                                                        {{Claimable}, AchievementBadge::Claimable},
                                                        {{Claimed}, AchievementBadge::Waiting},
                                                        {{Claimed, Claimable}, AchievementBadge::Claimable},
                                                        {{Claimed, Claimed}, AchievementBadge::Complete}}) {
        state.achieve1.clear();
        if (!marks.empty()) state.achieve1[1] = marks;
        EXPECT_EQ(achievementBadge(tables, state, 1), badge) << marks.size();
    }
}

TEST_F(AchievementTest, AClaimTakesOnlyTheFirstClaimableStage) {
    state.achieve1[1] = {Claimed, Claimable, Claimable};
    // The result is the number of the stage just claimed. It is empty both when no claimable stage
    // is left and for a row that has no marks at all.
    EXPECT_EQ(claimFirstStage(state, 1), 2);
    EXPECT_THAT(state.achieve1[1], ElementsAre(Claimed, Claimed, Claimable));
    EXPECT_EQ(claimFirstStage(state, 1), 3);
    EXPECT_EQ(claimFirstStage(state, 1), std::nullopt);
    EXPECT_EQ(claimFirstStage(state, 2), std::nullopt);
    EXPECT_THAT(state.achieve1[1], ElementsAre(Claimed, Claimed, Claimed));
}

TEST_F(AchievementTest, AwardsGiveSilverGoldAndEachItemTheStagesCount) {
    const Amount silver = state.king.silver;
    // The second field is an amount for silver and gold but an item id for items. The last
    // argument multiplies nothing: it is the number of items given, so silver grows by 300 and not
    // by 1200.
    applyAchievementAward(state, {AchievementAwardType::Silver, 300}, 4);
    applyAchievementAward(state, {AchievementAwardType::Gold, 20}, 4);
    applyAchievementAward(state, {AchievementAwardType::Item, 7}, 4);
    applyAchievementAward(state, {AchievementAwardType::Item, 8}, 4);
    // An award of type 2 leaves silver and gold as they were.
    applyAchievementAward(state, {static_cast<AchievementAwardType>(2), 50}, 4);
    EXPECT_EQ(state.king.silver, silver + 300);
    EXPECT_EQ(state.cost.gold, 20);
    EXPECT_EQ(state.treasure.count(7), 4);
    EXPECT_EQ(state.treasure.count(8), 4);
}

}  // namespace
}  // namespace palace
