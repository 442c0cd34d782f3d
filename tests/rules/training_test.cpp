/*
 * Checks the rules for raising ministers: feeding one to another, paying for a star, the lineup
 * afterwards, and the yield and price of affairs. The fixture fills the tables with a few small
 * numbers and puts two equal ministers, heir and spare, into the state. Tests then change the one
 * or two values they are about and call the rule functions directly, so expected results can be
 * worked out from the constructor.
 */
#include <gmock/gmock.h>

#include "rules/hanlin/affairs.h"
#include "rules/hanlin/inheritance.h"
#include "rules/hanlin/lineup.h"
#include "rules/hanlin/star_up.h"

namespace palace {
namespace {

using testing::ElementsAre;

constexpr MinisterKey heir{1};
constexpr MinisterKey spare{2};

class TrainingRules : public testing::Test {
protected:
    TrainingRules() {
        tables.minister = {MinisterRow{.id = 1, .typeId = MinisterKind::Civil}};
        tables.kingLv = {KingLevelRow{.ministerlvmax = 4}};
        // One list of costs, for ministers of star 1. Level 1 has the cost 10, level 2 the cost
        // 20, and so on.
        tables.ministerUpgrade = {{10, 20, 30, 40, 50}};
        tables.ministerUpGradeFactor = {0.5};
        tables.ministerStar = {MinisterStarRow{.shengxing = 5, .exp1 = 7}};
        tables.features.emplace<AffairTables>(AffairTables{
            .ministerMerit = {MeritRow{.getOfficer1 = 120, .getOfficer2 = 80}}, .ministerOfficerStar = {1, 1.5}});
        // Both ministers share table row 1 and start at level 1 with star 1. The expected values
        // below count from there.
        for (const MinisterKey key : {heir, spare}) state.userMinister[key] = {.id = 1, .lv = 1, .starLevel = 1};
    }

    Tables tables;
    PlayerState state;
};

TEST_F(TrainingRules, ASpareGivesItsShareAndTheCapSwallowsAFullBar) {
    struct Case {
        Amount spareExperience;
        int level;
        Amount left;
    };
    // The spare is worth (its experience + 7 + 10) / 2; levels 2, 3 and 4 cost 20, 30 and 40.
    for (const Case& each : {Case{22, 1, 19}, {23, 2, 0}, {100, 3, 8}, {241, 4, 39}, {243, 4, 0}}) {
        // With 22 the spare is worth 39 / 2, cut to 19, one short of level 2. With 100 it is worth
        // 58: 20 and 30 buy level 3 and 8 remain. At the cap of 4, which costs 90 in all, 241
        // gives 129 and leaves 39, while 243 gives 130, and the 40 left over becomes 0.
        state.userMinister[spare].experience = each.spareExperience;
        Inheritance inheritance = beginInheritance(state, heir);
        // Returns the levels gained. The gain is kept in inheritance and not in the state,
        // otherwise the later cases would not start from level 1.
        EXPECT_EQ(feedMinister(tables, state, inheritance, spare), each.level - 1) << each.spareExperience;
        EXPECT_EQ(inheritance.inheritExp, each.left) << each.spareExperience;
    }
}

TEST_F(TrainingRules, NeitherTheHeroineNorAMinisterOnDutyIsASpare) {
    // Four more ministers, each then given one duty: heroine, lineup, reinforcements or
    // government. The heir is left out as well, since he cannot be fed to himself, and the spare
    // alone remains.
    for (const int key : {3, 4, 5, 6}) state.userMinister[MinisterKey{key}] = {};
    state.mainMinisterId = MinisterKey{6};
    state.ministerBattleArray[0] = MinisterKey{3};
    state.reinforcements = {MinisterKey{4}};
    state.zhengwu.government = {{.minister = MinisterKey{5}}};
    EXPECT_THAT(spareMinisters(state, heir), ElementsAre(spare));
}

TEST_F(TrainingRules, OnlyAMinisterBornWithFourStarsPaysWithDuplicates) {
    // The stock stays the same throughout, so the cases differ only in the three arguments.
    state.treasure.add(item::starUp, 100);
    state.treasure.add(item::greatStarUp, 20);
    const auto canAfford = [&](int born, int added, int duplicates) {
        Minister minister{.starLevel = born};
        minister.breakStarLevel = added;
        minister.breakThroughLv = duplicates;
        return canAffordStarUp(tables, state, minister);
    };
    EXPECT_TRUE(canAfford(3, 1, 0));
    // shengxing is 5 in the fixture, so four duplicates are one too few. Born with three stars and
    // raised once, a minister needs none.
    EXPECT_FALSE(canAfford(4, 0, 4));
    EXPECT_TRUE(canAfford(4, 0, 5));
    EXPECT_FALSE(canAfford(4, 1, 5));
    EXPECT_FALSE(canAfford(2, 0, 5));
}

TEST_F(TrainingRules, AStarUpTakesItsMinisterOutOfTheLineupButNeverTheHeroine) {
    state.mainMinisterId = heir;
    state.ministerBattleArray = {heir, spare};
    // The flag says whether the minister has to leave the lineup. Without it the lineup comes back
    // unchanged, and for the heroine it gives no lineup at all, which refuses the step.
    EXPECT_EQ(lineupAfterStarUp(state, spare, true), (Lineup{heir}));
    EXPECT_EQ(lineupAfterStarUp(state, spare, false), state.ministerBattleArray);
    EXPECT_EQ(lineupAfterStarUp(state, heir, false), state.ministerBattleArray);
    EXPECT_EQ(lineupAfterStarUp(state, heir, true), std::nullopt);
    EXPECT_FALSE(keepsMainMinister(state, Lineup{spare}));
}

TEST_F(TrainingRules, ExploitFollowsTheTasksKindAndTheMinistersStars) {
    Minister& worker = state.userMinister[heir];
    worker.breakStarLevel = 1;
    // One star by birth and one added make two, so the factor is 1.5. The civil worker has 120
    // percent for civil tasks and 80 for military ones: 37 * 1.2 * 1.5 = 66.6, 37 * 0.8 * 1.5 =
    // 44.4 and 37 * 1.5 = 55.5, all rounded down.
    for (const auto& [kind, exploit] :
         {std::pair{AffairKind::Civil, 66}, {AffairKind::Military, 44}, {AffairKind::General, 55}}) {
        EXPECT_EQ(affairExploit(tables, {.typeId = kind, .meritAdd = 37}, worker), exploit);
    }
}

TEST(AffairFinishPrice, ChargesEveryHourBegun) {
    // Time is in seconds and the price is per hour. One second over the hour pays for a second
    // hour, and time already run out costs nothing.
    EXPECT_EQ(affairFinishPrice(3600, 10), 10);
    EXPECT_EQ(affairFinishPrice(3601, 10), 20);
    EXPECT_EQ(affairFinishPrice(-5, 10), 0);
}

}  // namespace
}  // namespace palace
