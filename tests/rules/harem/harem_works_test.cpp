/*
 * Checks palace building, interactions and favours on one small player with two palaces, two
 * builders and beauty 7 living in palace 1. Starting an upgrade ties a builder to a palace;
 * finishing it releases both and raises the bonus of the beauty housed there. A favour is first
 * rolled into an outcome, which applyFavour then writes to the player. Times are passed in and
 * random numbers come from a script, so the results are exact.
 */
#include <gtest/gtest.h>

#include "rules/harem/consort_tables.h"
#include "rules/harem/favour.h"
#include "rules/harem/interactions.h"
#include "rules/harem/palace_works.h"
#include "rules/scripted_random.h"

namespace palace::harem {
namespace {

class HaremWorks : public testing::Test {
protected:
    HaremWorks() {
        // The last column of levels 1 and 2 repeats the first column of the level above, so these
        // figures have to change together.
        tables.palaceAtt = Table<PalaceLevelRow>{{{10, 2000, 60, 22}, {22, 9000, 240, 36}, {36, 0, 0, 52}}};
        tables.concubineSeatAdd = Table<PalaceSiteRow>{{{1, 0, 0, 0}, {1, 0, 0, 0}, {8, 0, 20000, 0}}};
        tables.coolingTime.haremHudong = 300;
        tables.beauty = Table<BeautyRow>{{{.id = 1, .starLevel = 2}}};
        tables.beautyUpgrade = Table<Amount>{0, 50, 50};
        tables.kingLv = Table<KingLevelRow>{std::vector<KingLevelRow>(10, {.ministerlvmax = 3})};
        tables.children.coolingBirth = 3600;
        tables.childrenAttType = Table<ChildStarRow>{std::vector<ChildStarRow>(
            5, {.weight = Table<AptitudeRow>{{{50, 20, 10}, {50, 24, 12}}}, .hudongAddAtt = {1, 2, 3}})};
        // Each inner table of chongxingWeight belongs to one star count of the mother and weighs
        // the stars of the child: a mother of 2 stars bears children of 2 or 3 stars, at 3 to 1.
        tables.features.emplace<ConsortTables>(ConsortTables{
            .interactAdd = Table<InteractionRow>{{{0, 10, 5}, {5000, 20, 10}, {1, 30, 20}}},
            .chongxingWeight = Table<Table<int>>{{Table<int>{1}, Table<int>{0, 3, 1}}},
        });

        player.king = {.level = 9, .silver = 2000};
        player.cost.gold = 100;
        player.palaceList = {{.position = 1, .beauty = BeautyKey{7}, .interactionsLeft = 3}, {.position = 2}};
        player.buliderList = {{.queueId = 11}, {.queueId = 12}};
        player.userBeauty[BeautyKey{7}] = {.beautyid = 1, .starLevel = 2, .placeIndex = 1};
    }

    // Positions count from 1 and the list from 0; at throws for a position that has no palace.
    Palace& palace(int position) { return player.palaceList.at(static_cast<std::size_t>(position - 1)); }

    Tables tables;
    PlayerState player;
};

TEST_F(HaremWorks, APalaceOpensAtThePriceOfTheNextSite) {
    // Two palaces are open, so the third row sets the price.
    ASSERT_EQ(openingPrice(tables, player)->silver, 20000);
    player.king.silver = 20000;
    openPalace(player, 20000, 0);
    EXPECT_EQ(player.king.silver, 0);
    EXPECT_EQ(player.palaceList.back(), (Palace{.position = 3, .interactionsLeft = dailyInteractions}));
    // The table ends after three sites, so a fourth has no price.
    EXPECT_FALSE(openingPrice(tables, player));
}

TEST_F(HaremWorks, AnUpgradeIsOfferedFromKingLevelNineWithAnIdleBuilderBelowTheTopLevel) {
    EXPECT_TRUE(canOfferUpgrade(tables, player, palace(1)));
    player.king.level = 8;
    EXPECT_FALSE(canOfferUpgrade(tables, player, palace(1)));
    player.king.level = 9;
    // The palace table has three rows, which makes level 3 the top.
    palace(2).level = 3;
    EXPECT_FALSE(canOfferUpgrade(tables, player, palace(2)));

    // The fourth argument is an index into buliderList, here that of the builder with queueId 11,
    // and the last is the starting time.
    startUpgrade(tables, player, 1, 0, 1000);
    EXPECT_EQ(player.king.silver, 0);
    EXPECT_EQ(player.buliderList.at(0), (Builder{11, 1, 1000}));
    EXPECT_EQ(idleBuilders(player), 1);
    EXPECT_EQ(firstIdleBuilder(player), 1U);
    // Even with a builder free, the palace whose upgrade runs or waits offers no second one.
    EXPECT_FALSE(canOfferUpgrade(tables, player, palace(1)));
    palace(2).level = 1;
    startUpgrade(tables, player, 2, 1, 1000);
    EXPECT_FALSE(canOfferUpgrade(tables, player, palace(2)));
    EXPECT_FALSE(firstIdleBuilder(player));
}

TEST_F(HaremWorks, AnUpgradeEndsWhenItsTimeHasRunAndTheFinishRaisesTheCharmBonus) {
    startUpgrade(tables, player, 1, 0, 1000);
    // Level 1 takes 60, so an upgrade started at 1000 is done at 1060 exactly.
    EXPECT_EQ(upgradeTimeLeft(tables, player, palace(1), 1059), 1);
    EXPECT_EQ(upgradeTimeLeft(tables, player, palace(1), 1060), 0);
    // A builder is named by queueId here, whereas startUpgrade takes an index.
    EXPECT_EQ(palaceOfBuilder(player, 11), &palace(1));
    EXPECT_EQ(palaceOfBuilder(player, 12), nullptr);

    finishUpgrade(tables, player, 1);
    EXPECT_EQ(palace(1).level, 2);
    EXPECT_FALSE(palace(1).builder);
    // Position 0 marks a builder as idle.
    EXPECT_EQ(player.buliderList.at(0).position, 0);
    // The new bonus must reach the beauty living in the palace as well as the palace itself.
    EXPECT_EQ(player.userBeauty.at(BeautyKey{7}).addAtt, 22);
}

TEST_F(HaremWorks, TheInteractionCooldownCountsTimeSuspendedBeforeItOnBothSides) {
    // The end is 100 + 40 suspended + the wait of 300. Whoever reads it must add the suspended
    // time to the current time too, or the two would be measured on different clocks.
    const Seconds end = interactionCooldownEnd(tables, 100, 40);
    EXPECT_EQ(end, 440);
    palace(1).nextInteraction = end;
    // 300 engine seconds later, with no more time suspended, the wait has run exactly.
    EXPECT_EQ(interactionCooldownLeft(palace(1), 400, 40), 0);
    EXPECT_EQ(interactionBar(palace(1), 400, 40), InteractionBar::None);
    EXPECT_EQ(interactionBar(palace(1), 399, 40), InteractionBar::CoolingDown);
    // At time 0 the cooldown would still be running, so this result depends on the remaining count
    // being checked first.
    palace(1).interactionsLeft = 0;
    EXPECT_EQ(interactionBar(palace(1), 0, 0), InteractionBar::NoneLeft);
}

TEST_F(HaremWorks, EachInteractionIsPaidAsItsRequestNamesIt) {
    const auto& consort = tables.get<ConsortTables>();
    struct Case {
        Interaction kind;
        bool inGold;
        int type;
        std::optional<Amount> num;
    };
    // Talking sends no number. Playing and an ordinary gift take theirs from the first column of
    // the table, 5000 and 1, while a gift in gold takes the 10 passed as the last argument.
    for (const Case& c : {Case{Interaction::Talk, false, -1, {}}, Case{Interaction::Play, false, -2, 5000},
                          Case{Interaction::Gift, false, 2, 1}, Case{Interaction::Gift, true, -10, 10}}) {
        const InteractionPayment payment = interactionPayment(consort, c.kind, c.inGold, 10);
        EXPECT_EQ(payment.type, c.type);
        EXPECT_EQ(payment.num, c.num);
    }

    applyInteraction(tables, player, 1, Interaction::Gift, 440);
    const Beauty& beauty = player.userBeauty.at(BeautyKey{7});
    EXPECT_EQ(beauty.intimacy, 30);
    EXPECT_EQ(beauty.etiquetteExp, 20);
    EXPECT_EQ(palace(1).interactionsLeft, 2);
    EXPECT_EQ(palace(1).nextInteraction, 440);
}

TEST_F(HaremWorks, FromIntimacyNinetyEveryDrawGivesAChild) {
    // From intimacy 90 on the draw is out of 90, so even its highest number succeeds. Below that
    // it is out of 100 and succeeds up to the intimacy itself: at 89, a draw of 89 gives a child
    // and 90 does not.
    for (const int intimacy : {90, 95, 100}) {
        DrawScript random{{90}};
        EXPECT_TRUE(isBirth(random, intimacy)) << intimacy;
        EXPECT_EQ(random.ranges.back(), 90);
    }
    DrawScript unlucky{{90}};
    EXPECT_FALSE(isBirth(unlucky, 89));
    EXPECT_EQ(unlucky.ranges.back(), 100);
    DrawScript lucky{{89}};
    EXPECT_TRUE(isBirth(lucky, 89));
    DrawScript once{{1, 2}};
    EXPECT_TRUE(isBirth(once, 1));
    EXPECT_FALSE(isBirth(once, 1));
}

TEST_F(HaremWorks, AChildsStarSkipsTheStarsOfNoWeight) {
    const Table<int> weights{0, 3, 1};
    // The weights add up to 0, 3 and 4, so draws 1 to 3 give star 2 and draw 4 gives star 3. Star
    // 1 cannot be reached, as the lowest draw is already above its sum.
    for (const auto& [draw, star] : {std::pair{1, 2}, {3, 2}, {4, 3}}) {
        DrawScript random{{draw}};
        EXPECT_EQ(childStar(random, weights), star);
    }
    EXPECT_TRUE(canBeBornOf(tables, 2, 3));
    EXPECT_FALSE(canBeBornOf(tables, 2, 1));
    // Star 4 lies past the end of the weights and has to count as impossible.
    EXPECT_FALSE(canBeBornOf(tables, 2, 4));
}

TEST_F(HaremWorks, TheFavourSeedReadsTheClockBackwards) {
    EXPECT_EQ(favourSeed(1767000000, 1.25), 52U);  // "1767000001.25" reversed is "52.1000..."
    // 1767000001 reversed is 1000007671, of which the first six digits make the seed.
    EXPECT_EQ(favourSeed(1767000000, 1), 100000U);
}

TEST_F(HaremWorks, AFavourWithAFreeSeatAndIntimacyNinetyGivesAChildAndTheExperience) {
    player.userBeauty.at(BeautyKey{7}).intimacy = 90;
    player.seat = {{.childrenIndex = ChildKey{1}}, {}};
    // The numbers are handed out in the order in which rollFavour draws, so a draw added or moved
    // there shifts the meaning of those that follow.
    DrawScript random{{1, 1, 2, 2, 1}};
    const FavourOutcome outcome = rollFavour(tables, player, BeautyKey{7}, random, 5000, 1767000000);
    ASSERT_TRUE(outcome.child);
    EXPECT_EQ(outcome.seat, 1U);
    EXPECT_EQ(outcome.child->starLv, 2);
    EXPECT_EQ(outcome.levelled.lv, 2);
    // The intimacy of 90 turns into 90 experience: 50 pays for level 2 and 40 remains.
    EXPECT_EQ(outcome.levelled.experience, 40);

    player.king.diplomacy = 3;
    applyFavour(player, BeautyKey{7}, outcome, ChildKey{8}, 13);
    const Beauty& mother = player.userBeauty.at(BeautyKey{7});
    EXPECT_EQ(mother.intimacy, 0);
    EXPECT_EQ(mother.lv, 2);
    EXPECT_EQ(mother.baby, std::vector{ChildKey{8}});
    // The sum holds whichever sex was drawn.
    EXPECT_EQ(mother.SonCounter + mother.DaughterCounter, 1);
    EXPECT_EQ(player.seat.at(1).childrenIndex, ChildKey{8});
    EXPECT_EQ(player.seat.at(1).seatTime, 5000);
    // The 13 is the new value and replaces the 3; it is not added to it.
    EXPECT_EQ(player.king.diplomacy, 13);
}

TEST_F(HaremWorks, AFavourWithNoFreeSeatRollsNothingAndStillGivesTheExperience) {
    player.userBeauty.at(BeautyKey{7}).intimacy = 100;
    player.seat = {{.childrenIndex = ChildKey{1}}};
    // The script is empty because a full house must not lead to any draw, not even the one for a
    // birth.
    DrawScript random{{}};
    const FavourOutcome outcome = rollFavour(tables, player, BeautyKey{7}, random, 5000, 1);
    EXPECT_FALSE(outcome.seat);
    EXPECT_FALSE(outcome.child);
    EXPECT_TRUE(random.ranges.empty());
    // The cap of level 3 keeps no experience.
    EXPECT_EQ(outcome.levelled.lv, 3);
    EXPECT_EQ(outcome.levelled.experience, 0);
}

}  // namespace
}  // namespace palace::harem
