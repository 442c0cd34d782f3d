/*
 * Checks the figures behind raising a beauty: her charm, the single star-up that break-throughs
 * pay for, her worth as material, and the serving that turns items and other beauties into levels.
 * A serving has two steps: servePreview works out level, experience and charm, and applyServe
 * writes such a result to the player and takes the materials away. The fixture replaces some
 * tables with small round numbers, so that results can be worked out by hand.
 */
#include "rules/harem/beauty_growth.h"

#include "rules/small_tables.h"

namespace palace::harem {
namespace {

class BeautyGrowth : public RulesTest {
protected:
    BeautyGrowth() {
        tables.beautyStar = {{0, 100}, {0, 200}, {0, 300}, {5, 400}, {0, 500}};
        tables.beautyUpGradeFactor = {0.5, 0.5, 0.5, 0.75, 1};
        tables.treasure = std::vector<TreasureRow>(68);
        tables.treasure.at(item::beautyPill).effect = 15;
        tables.treasure.at(item::etiquette).effect = 40;
        state.king.level = 1;  // the cap is level 4
    }
};

TEST_F(BeautyGrowth, CharmIsRoundedUpAfterTheStarUpFactor) {
    BeautyRow& config = tables.beauty.at(fourStars);
    config.att = 100;
    config.attAdd = 10;
    config.xishu5 = 1.5;  // what a row without a factor reads as
    Beauty beauty = ownBeauty(fourStars);
    beauty.lv = 5;
    beauty.breakThroughLv = 6;
    // 100 + 10 x (4 levels above the first + 6 break-throughs) = 200. The factor of 1.5 plays no
    // part before the star-up.
    EXPECT_EQ(beautyCharm(tables, beauty), 200);

    const Beauty starred = afterStarUp(tables, beauty);
    // The star-up uses up 5 of the 6 break-throughs, so her charm becomes (100 + 10 x (4 + 1)) x
    // 1.5 = 225.
    EXPECT_EQ(starred.breakThroughLv, 1);
    EXPECT_EQ(starred.breakStarLevel, 1);
    EXPECT_EQ(beautyCharm(tables, starred), 225);
    EXPECT_EQ(unstarredCharm(tables, starred), 150);

    config.attAdd = 2.3;
    // afterStarUp returned a changed copy, so this beauty is still at level 5 without a star-up,
    // and her charm is 100 + 4 x 2.3.
    beauty.breakThroughLv = 0;
    EXPECT_EQ(beautyCharm(tables, beauty), 110) << "109.2 rounded up";
}

TEST_F(BeautyGrowth, OnlyAFourStarBeautyWithEnoughBreakThroughsStarsUpAndOnlyOnce) {
    Beauty four = ownBeauty(fourStars);
    four.breakThroughLv = 5;
    EXPECT_EQ(starUpCost(tables, four), 5) << "exactly the cost";
    four.breakThroughLv = 4;
    EXPECT_EQ(starUpCost(tables, four), std::nullopt);
    four.breakThroughLv = 9;
    four.breakStarLevel = 1;
    EXPECT_EQ(starUpCost(tables, four), std::nullopt) << "starred up once";
    EXPECT_THROW(afterStarUp(tables, four), std::logic_error);

    for (const int star : {threeStars, fiveStars}) {
        Beauty other = ownBeauty(star);
        other.breakThroughLv = 9;
        EXPECT_EQ(starUpCost(tables, other), std::nullopt) << star;
    }
    // She has 9 break-throughs and, once more, no star-up behind her, so the table row alone
    // causes the refusal.
    four.breakStarLevel = 0;
    tables.beautyStar.at(starUpStar).shengxing = 0;
    EXPECT_EQ(starUpCost(tables, four), std::nullopt) << "a row that allows none";
}

TEST_F(BeautyGrowth, ExperienceIsMeasuredAgainstTheNextLevelOrTheLastRow) {
    EXPECT_EQ(experienceNeed(tables, 1), 10);
    EXPECT_EQ(experienceNeed(tables, 5), 50);
    // From level 6 on there is no row for a next level, and the last one, 50, keeps applying.
    EXPECT_EQ(experienceNeed(tables, 6), 50);
    EXPECT_EQ(experienceNeed(tables, 9), 50);
}

TEST_F(BeautyGrowth, ABeautyIsWorthWhatHerLevelsCostWithHerExperienceAndHerStarsBase) {
    Beauty material = ownBeauty(fourStars);
    material.lv = 3;
    material.experience = 7;
    material.breakStarLevel = 1;  // a star-up does not count
    // (0 + 10 + 20 + 7 + 400) x 0.75
    EXPECT_DOUBLE_EQ(materialWorth(tables, material), 327.75);
}

TEST_F(BeautyGrowth, ThePreviewClimbsLevelsAndLosesWhatLiesPastTheCap) {
    Beauty& served = ownBeauty(threeStars);
    served.experience = 4;
    // The reference to served is used after this insertion, so the container must keep its
    // elements in place.
    ownBeauty(fiveStars);  // worth her star's base, 500, in full

    // 4 + 15 = 19 pays the 10 for level 2 and leaves 9.
    EXPECT_EQ(servePreview(tables, state, served, {.pills = 1}),
              (ServePreview{.beautyLv = 2, .experience = 9, .charm = 23, .addLvs = 1}));
    EXPECT_EQ(servePreview(tables, state, served, {.etiquette = 3}),
              (ServePreview{.beautyLv = 1, .experience = 4, .charm = 20, .addLvs = 0}))
        << "etiquette gives no experience";
    // Whatever remains of 4 + 500 after the climb to level 4 is dropped, not kept as experience.
    EXPECT_EQ(servePreview(tables, state, served, {.beauties = {BeautyKey{fiveStars}}}),
              (ServePreview{.beautyLv = 4, .experience = 0, .charm = 28, .addLvs = 3}))
        << "capped at 4";

    served.lv = 4;
    served.experience = 0;
    EXPECT_EQ(servePreview(tables, state, served, {.pills = 1}).beautyLv, 4);

    tables.beautyUpGradeFactor.at(5) = 0.015;
    served.lv = 1;
    served.experience = 0;
    // 500 x 0.015 stays below the 10 that level 2 asks, and is rounded up
    EXPECT_EQ(servePreview(tables, state, served, {.beauties = {BeautyKey{fiveStars}}}).experience, 8);
}

TEST_F(BeautyGrowth, AConfirmedServingUsesUpTheItemsAndTheBeautiesAndRaisesHerEtiquette) {
    ownBeauty(threeStars).placeIndex = 1;
    ownBeauty(fourStars);
    ownBeauty(fiveStars);
    state.treasure.set(item::beautyPill, 3);
    state.treasure.set(item::etiquette, 2);
    // The served beauty is left out of her own materials, and so is the three-star one, whose
    // placeIndex is set.
    EXPECT_EQ(servingMaterials(state, BeautyKey{fourStars}), (std::vector{BeautyKey{fiveStars}}));

    const ServeChoice choice{.pills = 1, .etiquette = 2, .beauties = {BeautyKey{fiveStars}}};
    // Level, experience and charm are written as the preview gives them and are not worked out
    // again. Etiquette is computed on applying: 2 items x 40 = 80.
    applyServe(tables, state, BeautyKey{threeStars}, {.beautyLv = 3, .experience = 6, .charm = 25, .addLvs = 2},
               choice);
    const Beauty& served = state.userBeauty.at(BeautyKey{threeStars});
    EXPECT_EQ(served.lv, 3);
    EXPECT_EQ(served.experience, 6);
    EXPECT_EQ(served.att, 25);
    EXPECT_EQ(served.etiquetteExp, 80);
    EXPECT_EQ(state.treasure.count(item::beautyPill), 2);
    EXPECT_EQ(state.treasure.count(item::etiquette), 0);
    EXPECT_FALSE(state.userBeauty.contains(BeautyKey{fiveStars}));
    EXPECT_EQ(state.userbeautyCount(), 2);
}

}  // namespace
}  // namespace palace::harem
