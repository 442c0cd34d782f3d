/*
 * Works out by hand how a minister's attributes, his power and the strength of the whole nation
 * are summed. Basic values, office, equipment, enchantments, strategies, gems, science and
 * beauties are first tested apart and then added together in one owned minister. Most expected
 * numbers are chosen so that flooring at another step would give a different result. Levels out of
 * range are reported by a flag beside the sums.
 */
#include "rules/attributes.h"

#include <gmock/gmock.h>

#include "rules/science.h"
#include "rules/small_tables.h"
#include "rules/strength.h"
#include "rules/tamper_check.h"

namespace palace {
namespace {

using testing::ElementsAre;
using AttributesTest = RulesTest;

// Fills the four fields that the sums here depend on and leaves the others blank.
ScienceNodeRow node(ScienceBranch branch, int kind, AddType addType, double value) {
    return {branch, kind, addType, value, "", 0, 0};
}

TEST_F(AttributesTest, StarUpsMultiplyTheMainAttributesBeforeTheFloor) {
    struct Case {
        int configId, gainedStars;
        double attack;
    };
    // One step above level 1 the attack is 110.5 and the hit 10.5.
    for (const auto& [configId, gainedStars, attack] : {Case{threeStars, 0, 110},
                                                        {threeStars, 1, 165},
                                                        {threeStars, 2, 207},
                                                        {threeStars, 3, 110},
                                                        {fourStars, 1, 138},
                                                        {fiveStars, 1, 110}}) {
        const Attributes basic = ministerBasicAtt(
            tables, MinisterStatInput{.ministerid = configId, .breakThroughLv = 1, .breakStarLevel = gainedStars});
        EXPECT_EQ(basic[Attribute::Attack], attack) << configId << " + " << gainedStars;
        // Hit stays at 10 in each case, so the star factor must not reach it.
        EXPECT_EQ(basic[Attribute::Hit], 10);
    }
}

TEST_F(AttributesTest, AnOfficeFloorsTowardMinusInfinity) {
    // 20% of 110, -10% of 55, and a flat 4.9.
    EXPECT_THAT(getPositionAtt(tables, {.ministerid = 1, .lv = 2, .position = 2}).values,
                ElementsAre(22, -6, 0, 4, 0, 0, 0));
}

TEST_F(AttributesTest, AnEnchantmentsExtraBonusLandsByItsKind) {
    const auto enchanted = [&](int level, int extraKind) {
        // The five sagecraft values are the level, the percentage of the piece's own attribute,
        // the kind of the extra bonus, its level and its amount. The 2 before the piece makes
        // defence that attribute.
        return getEquipment_EnchantingAtt(tables, 2, {.id = 1, .level = 2, .sagecraft = {level, 40, extraKind, 1, 7}});
    };
    const Attributes own{{0, 9}};  // 40% of 22.75; of a floored 22 it would be 8
    // At level 0 neither the percentage nor the extra bonus counts.
    EXPECT_EQ(enchanted(0, 2), EnchantAtt{});
    EXPECT_EQ(enchanted(1, 2), (EnchantAtt{.att = {{0, 9, 0, 0, 7}}}));
    // Kinds 2, 7 and 12 land in an attribute, a resistance and an infliction. Kinds 0 and 13 lie
    // outside the range and leave the piece's own share alone.
    EXPECT_EQ(enchanted(1, 7), (EnchantAtt{.att = own, .statusResist = {0, 0, 7, 0}}));
    EXPECT_EQ(enchanted(1, 12), (EnchantAtt{.att = own, .statusInflict = {0, 0, 0, 7}}));
    EXPECT_EQ(enchanted(1, 0), EnchantAtt{.att = own});
    EXPECT_EQ(enchanted(1, 13), EnchantAtt{.att = own});
}

TEST_F(AttributesTest, EnchantmentsAreFlooredPieceByPiece) {
    const Goods piece{.id = 1, .sagecraft = {1, 0, 1, 1, 1.5}};
    // Two pieces of 1.5 give 1 + 1 = 2, where flooring the sum would give 3. The empty third place
    // adds nothing.
    EXPECT_EQ(minister_EnchantingAtt(tables, {.equipment = {piece, piece, Goods{}}}).att[Attribute::Hit], 2);
}

TEST_F(AttributesTest, ScienceSumsEveryNodeUpToTheLevelReached) {
    tables.scienceType = {{7}, {2}, {44}};
    tables.scienceLvInfo = {
        {node(ScienceBranch::Attribute, 1, AddType::Flat, 5), node(ScienceBranch::Attribute, 1, AddType::Flat, 6),
         node(ScienceBranch::Attribute, 1, AddType::Flat, 100)},
        {node(ScienceBranch::Effect, 2, AddType::Percent, 25), node(ScienceBranch::Skill, 44, AddType::Flat, 3)},
    };
    // Level 2 takes the first two nodes, 5 + 6, and leaves out the 100. Level 99 runs past the end
    // of its line and takes both nodes there, with 25 percent stored as 0.25. The third level has
    // no line of nodes and adds nothing.
    const ScienceEffects sum = scienceEffect(tables, {2, 99, 1});
    EXPECT_EQ(sum.attributes, Attributes{{11}});
    EXPECT_THAT(sum.effects.rows(), ElementsAre(0, 0.25));
    EXPECT_EQ(sum.skills.at(44), 3);
}

TEST_F(AttributesTest, EverySourceCountsInAnOwnedMinistersPower) {
    Minister& minister = ownMinister(threeStars);
    minister.lv = 2;        // basic 110, 55, 1100, 10, 5, 3, 2
    minister.position = 2;  // 22, -6, 0, 4; grade effect 1.2
    minister.fosterAddAtt = {1, 2, 30};
    minister.goodsOfKind(1) = GoodsKey{7};  // attack 22, enchanted by 9 and a critical of 7
    state.goods.ofKind(1)[GoodsKey{7}] = {.id = 1, .level = 2, .sagecraft = {1, 40, 3, 1, 7}};
    minister.strategy[4] = StrategyKey{8};  // attack 1.5, dodge 4
    state.strategy[StrategyKey{8}] = {.id = 1, .level = 3};
    minister.gem = GemKey{9};  // defence 8; the grade's bonus 10% greater
    state.gem[GemKey{9}] = {.majorAtt = {{2, 8}, {8, 4}}, .additiveAtt = {{8, 6}}};
    ownBeauty(threeStars).titleId = 2;  // attack 13.75, defence 13.75
    tables.scienceLvInfo = {{node(ScienceBranch::Attribute, 7, AddType::Flat, 5)}};
    state.scienceLv = {1};

    const MinisterStats stats = getMinisterAllAtt(tables, state, MinisterKey{threeStars});
    // The attack is 110 + 22 + 1 + 22 + 9 + 1.5 + 13.75 = 179.25, and the defence 55 - 6 + 2 + 8 +
    // 13.75 = 72.75. These sums keep their fractions, although the office and the enchantment were
    // floored before.
    EXPECT_THAT(stats.att.values, ElementsAre(179.25, 72.75, 1130, 14, 9, 10, 7));
    // Troops count for a fifth in power and the other attributes in full: 179.25 + 72.75 + 226 +
    // 40 = 518. The lower figure replaces the office's factor of 1.2 with a fifth of the attack,
    // 35.85.
    EXPECT_EQ(stats.power, 634);     // 518 * 1.2 * 1.02
    EXPECT_EQ(stats.minPower, 564);  // (518 + 35.85) * 1.02
    // These are the totals above less the basic values, so 179.25 - 110 leaves 69.25.
    EXPECT_THAT(getAerwaiAtt(tables, state, MinisterKey{threeStars}).values, ElementsAre(69.25, 17.75, 30, 4, 4, 7, 5));
}

TEST_F(AttributesTest, WhatNamesNothingAddsNothing) {
    Minister& minister = ownMinister(threeStars);
    minister.position = 99;
    // One key is missing from the state, one leads to a piece with an unknown config id, and one
    // place is empty. Even the enchantment on the unknown piece must not count.
    minister.goods = {GoodsKey{1}, GoodsKey{2}, std::nullopt};
    state.goods.ofKind(2)[GoodsKey{2}] = {.id = 99, .sagecraft = {1, 40, 3, 1, 7}};
    minister.strategy = {StrategyKey{1}, StrategyKey{2}};
    state.strategy[StrategyKey{2}] = {.id = 99};
    minister.gem = GemKey{1};
    state.gem[GemKey{1}] = {.majorAtt = {{0, 5}, {99, 5}}};
    ownBeauty(threeStars).titleId = 99;

    // A bare minister at level 1 has 100 + 50 + 1000 / 5 + 20 = 370, so not one of the dangling
    // references has added anything.
    EXPECT_EQ(getMinisterAllAtt(tables, state, MinisterKey{threeStars}).power, 370);
    EXPECT_EQ(getMinisterAllAtt(tables, state, MinisterKey{99}).power, 0);
    EXPECT_EQ(getMinisterAllAtt(tables, {.ministerid = 99}).power, 0);
}

TEST_F(AttributesTest, AnEmptyLineupLeavesTheCharmWhichIsFlooredOnce) {
    ownBeauty(threeStars).lv = 2;  // 22.5
    Beauty& seated = ownBeauty(fourStars);
    seated.breakThroughLv = 1;
    seated.addAtt = 10;  // 32.5
    // 22.5 + 32.5 is exactly 55; flooring each beauty first would give 54.
    EXPECT_EQ(nationalStrengthCount(tables, state).value, 55);
    EXPECT_EQ(computeAttributeFunc(tables, state).attack, 55);
}

TEST_F(AttributesTest, AReinforcementBringsAllHisPowerButAFifthOfHisAttack) {
    ownMinister(threeStars);              // power 370
    ownMinister(fourStars).position = 2;  // 120, 45, 1000, 14, 5, 3, 2: power 466, at least 413
    ownMinister(fiveStars);               // on the bench
    ownBeauty(threeStars);                // charm 20
    state.ministerBattleArray[3] = MinisterKey{threeStars};
    state.reinforcements[1] = MinisterKey{fourStars};

    // 370 + 466 + 20 makes 856, and with the lower figure of 413 it is 803. The benched minister
    // is left out of both.
    EXPECT_EQ(nationalStrengthCount(tables, state).value, 856);
    EXPECT_EQ(MinNationalStrengthCount(tables, state), 803);
    const RaidTotals raid = computeAttributeFunc(tables, state);
    // The attack is 100 + 120 / 5 + 20 = 144. Defence and troops come from the minister in the
    // lineup alone.
    EXPECT_THAT((std::array{raid.attack, raid.defence, raid.troops}), ElementsAre(144, 50, 1000));
}

TEST_F(AttributesTest, CommandGoesByTotalStar) {
    // The two gained stars count toward his command, and the empty place in the lineup adds
    // nothing.
    ownMinister(threeStars).breakStarLevel = 2;
    ownMinister(fourStars);
    state.ministerBattleArray = {MinisterKey{threeStars}, std::nullopt, MinisterKey{fourStars}};
    state.king.level = 2;
    EXPECT_EQ(ministerCommandCount(tables, state, state.ministerBattleArray), 90);
    EXPECT_EQ(getCommandMax(tables, state), 200);
}

TEST_F(AttributesTest, ALevelThatNoKingAllowsIsTampering) {
    // Both are owned before the loop starts, so each is checked with the other present. The level
    // pairs must end on a legal one: the minister keeps his last level, 6, while the beauty is
    // tested, and an illegal one would spoil her false cases.
    for (int* level : {&ownMinister(threeStars).lv, &ownBeauty(threeStars).lv}) {
        for (const auto& [lv, tampered] : {std::pair{0, true}, {7, true}, {1, false}, {6, false}}) {
            *level = lv;
            EXPECT_EQ(isTampered(tables, state), tampered) << lv;
            EXPECT_EQ(getMinisterAllAtt(tables, state, MinisterKey{threeStars}).tampered, tampered);
            EXPECT_EQ(nationalStrengthCount(tables, state).tampered, tampered);
            EXPECT_EQ(computeAttributeFunc(tables, state).tampered, tampered);
        }
    }
}

TEST_F(AttributesTest, ProsperityAllowsTheDiplomacyOfTheFirstRowThatReachesItOrElseOfTheLast) {
    tables.waijiaodian = {{.value = 5, .prosperity = 100}, {.value = 8, .prosperity = 200}};
    // A row's prosperity still belongs to that row: 100 allows 5 and 101 allows 8.
    for (const auto& [prosperity, cap] : {std::pair{0, 5}, {100, 5}, {101, 8}, {200, 8}, {5000, 8}}) {
        EXPECT_EQ(diplomacyCap(tables, prosperity), cap) << prosperity;
    }
}

}  // namespace
}  // namespace palace
