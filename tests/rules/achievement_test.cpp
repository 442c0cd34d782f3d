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
    std::vector<AchievementStage> stages;
    for (const Amount factor : thresholds) stages.push_back({std::to_string(factor), "", "", factor, {}, 1});
    return {static_cast<int>(counter), stages};
}

TEST_F(AchievementTest, AllNewStagesAreMarkedAndTheLastIsAnnounced) {
    tables.achieve1 = {row(Counter::Levies, {1, 3, 9}), row(Counter::Voyages, {1}), row(Counter::Levies, {8})};
    EXPECT_THAT(achieveJudge(tables, state, Counter::Levies), IsEmpty());
    EXPECT_THAT(raiseCounter(tables, state, Counter::Levies, 3), ElementsAre(ReachedStage{1, 2, "3"}));
    EXPECT_THAT(state.achieve1[1], ElementsAre(Claimable, Claimable));
    EXPECT_THAT(raiseCounter(tables, state, Counter::Levies, 6), ElementsAre(ReachedStage{3, 1, "8"}));
    EXPECT_EQ(stageMark(state, 1, 3), Claimable);
    EXPECT_EQ(stageMark(state, 2, 1), Ahead);
}

TEST_F(AchievementTest, AMarkIsNeverChangedOrAnnouncedAgain) {
    tables.achieve1 = {row(Counter::KingLevel, {2, 5})};
    state.achieve1[1] = {Claimed, Claimable};
    EXPECT_THAT(setCounter(tables, state, Counter::KingLevel, 9), IsEmpty());
    EXPECT_THAT(setCounter(tables, state, Counter::KingLevel, 1), IsEmpty());
    EXPECT_THAT(state.achieve1[1], ElementsAre(Claimed, Claimable));
}

TEST_F(AchievementTest, ARareCardCanReachTwoStages) {
    tables.achieve1 = {row(Counter::FourStarMinisters, {1}), row(Counter::Ministers, {1})};
    EXPECT_THAT(addUserMinister(tables, state, fourStars, MinisterKey{1}),
                ElementsAre(ReachedStage{2, 1, "1"}, ReachedStage{1, 1, "1"}));
}

}  // namespace
}  // namespace palace
