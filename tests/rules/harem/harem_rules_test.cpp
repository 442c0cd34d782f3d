/*
 * Checks the ranks of beauties and the sites for palaces: who is listed at a rank, what bars a
 * promotion, and which sites the king's level and the VIP level have gained. A promotion is judged
 * by the row of the rank above the one held, so a row changed in the fixture affects the beauties
 * one rank below it.
 */
#include <gtest/gtest.h>

#include "rules/harem/palaces.h"
#include "rules/harem/ranks.h"

namespace palace::harem {
namespace {

class HaremRules : public testing::Test {
protected:
    HaremRules() {
        // Ranks count from 1 and the vector from 0, so rank 2 asks for no etiquette and rank 8 has
        // two places.
        std::vector<ConcubineTitleRow> ranks(topRank, {.etiqExp = 100});
        ranks[1].etiqExp = 0;
        ranks[7].maxNum = 2;
        tables.concubineTitles = Table<ConcubineTitleRow>{ranks};
        // A row holds a king level and a VIP level: four sites come by level and two by VIP.
        tables.concubineSeatAdd =
            Table<PalaceSiteRow>{std::vector<PalaceSiteRow>{{1, 0}, {10, 0}, {20, 0}, {30, 0}, {1, 1}, {1, 5}}};
    }

    Beauty& own(int key, const Beauty& beauty) { return player.userBeauty[BeautyKey{key}] = beauty; }

    Tables tables;
    PlayerState player;
};

TEST_F(HaremRules, ARankListsItsHoldersByStarsThenEtiquetteUpToItsPlaces) {
    // Without any beauty the highest rank still reads as 1.
    EXPECT_EQ(getCurMaxTitle(allTitleConcubine(tables, player)), 1);
    own(1, {.starLevel = 3, .etiquetteExp = 5});
    own(2, {.starLevel = 3, .etiquetteExp = 9});
    own(3, {.starLevel = 2, .breakStarLevel = 2});
    for (const int key : {4, 5, 6}) own(key, {.titleId = 8});

    const RankLists ranks = allTitleConcubine(tables, player);
    // Stars gained later count in full: 2 + 2 = 4 puts key 3 ahead of the two with 3 stars, whom
    // etiquette then orders, 9 before 5.
    EXPECT_EQ(ranks.of(1), (std::vector{BeautyKey{3}, BeautyKey{2}, BeautyKey{1}}));
    EXPECT_EQ(ranks.of(8).size(), 2);
    EXPECT_EQ(getCurMaxTitle(ranks), 8);
}

TEST_F(HaremRules, APromotionIsBarredByRankThenRoomThenEtiquette) {
    for (const int key : {1, 2}) own(key, {.titleId = 8});
    const auto bar = [this](int rank, Amount etiquette) {
        return promotionBar(tables, player, {.titleId = rank, .etiquetteExp = etiquette});
    };
    EXPECT_EQ(bar(9, 0), PromotionBar::HighestRank);
    // Rank 8 is full and the etiquette is short as well, so this result depends on room being
    // checked first.
    EXPECT_EQ(bar(7, 0), PromotionBar::NoPlace);
    EXPECT_EQ(bar(6, 99), PromotionBar::TooLittleEtiquette);
    EXPECT_EQ(bar(6, 100), PromotionBar::None);
}

TEST_F(HaremRules, ANeedOfNoEtiquetteCountsAsMet) {
    EXPECT_EQ(etiquetteOf(tables, {.titleId = 1}).ratio(), 1);
    // There is no rank above 9, yet her 25 is still measured against a need of 100.
    EXPECT_EQ(etiquetteOf(tables, {.titleId = 9, .etiquetteExp = 25}).ratio(), 0.25);
}

TEST_F(HaremRules, ARankSkillIsLearnedOnce) {
    Beauty beauty;
    // The second 31 and the 0 add nothing to the list, but titleSkill takes the value of the last
    // promotion even when it is 0.
    for (const int skill : {31, 32, 31, 0}) applyPromotion(beauty, {.skill = skill});
    EXPECT_EQ(beauty.titleSkills, (std::vector{31, 32}));
    EXPECT_EQ(beauty.titleSkill, 0);
}

TEST_F(HaremRules, BonusesReadAsPercentages) {
    EXPECT_EQ(bonusText(0), "0");
    // In floating point 0.07 x 100 comes out slightly above 7, so the text depends on rounding.
    EXPECT_EQ(bonusText(0.07), "7%");
    EXPECT_EQ(bonusText(0.125), "12.5%");
}

TEST_F(HaremRules, ASiteGainedByVipMovesTheLevelLocksBack) {
    player.king.level = 10;
    player.cost.VIPlv = 1;
    player.palaceList = {{.position = 1}};
    // Level 10 gains two sites and VIP 1 a third. Position 4 therefore falls to the third level
    // row, 20, and position 5 to the fourth, 30. Position 6 is left with no level that opens it.
    const GainedSites gained = gainedSites(tables, player);

    std::vector<SiteStatus> statuses;
    for (const int position : {1, 2, 3, 4}) statuses.push_back(siteStatus(player, gained, position));
    using enum SiteStatus;
    EXPECT_EQ(statuses, (std::vector{Empty, Openable, Waiting, Locked}));
    EXPECT_EQ(unlockingLevel(tables, gained, 4), 20);
    EXPECT_EQ(unlockingLevel(tables, gained, 5), 30);
    EXPECT_EQ(unlockingLevel(tables, gained, 6), std::nullopt);
}

TEST_F(HaremRules, OnlyKnownChildrenAreCounted) {
    player.children[ChildKey{1}] = {.sex = Sex::Son};
    player.children[ChildKey{2}] = {.sex = Sex::Daughter};
    // Child 3 has no entry in player.children, and the old count of 7 must be replaced, not added
    // to.
    const Beauty& mother = own(1, {.baby = {ChildKey{1}, ChildKey{2}, ChildKey{3}}, .SonCounter = 7});
    countChildren(player);
    EXPECT_EQ(std::pair(mother.SonCounter, mother.DaughterCounter), std::pair(1, 1));
}

}  // namespace
}  // namespace palace::harem
