/*
 * Checks which slots a common attack and each targeting rule of a skill select, without playing
 * any action. Slots 1 to 6 face 7 to 12, the first three of each side being its front row, and
 * columns face each other, as 2 and 5 do 8 and 11. The fallen are never chosen, and draws are made
 * only to pick three out of more.
 */
#include "rules/battle/targets.h"

#include "rules/battle/fight_fixture.h"

namespace palace::battle {
namespace {

using Targets = FightTest;

TEST(CommonTarget, IsStraightAheadAndTheFrontRowShieldsTheBack) {
    const struct {
        Slot attacker;
        Slots standing;
        std::optional<Slot> target;
    } cases[] = {
        {5, {7, 8, 9, 11}, 8}, {5, {7, 9, 11}, 7}, {5, {9, 11}, 9}, {5, {10, 11, 12}, 11},
        {5, {10, 12}, 10},     {5, {12}, 12},      {12, {1, 3}, 3}, {12, {2, 6}, 2},
        {12, {4, 6}, 6},       {13, {7, 8}, 7},    {14, {1, 2}, 1}, {1, {2, 14}, std::nullopt},
    };
    // The attacker himself is not on the board, since only his slot number matters. With nobody
    // straight ahead the lowest slot of the row is taken, and slot 14 is no target even when it is
    // the only enemy.
    for (const auto& [attacker, standing, target] : cases) {
        Board board;
        board.place(standing);
        EXPECT_EQ(selectCommonTarget(board.fight.info, attacker), target) << testing::PrintToString(standing);
    }
}

TEST_F(Targets, EachRuleOfASkill) {
    place({1, 2, 3, 6, 7, 8, 9, 10, 11, 12});
    troops(7) = 0;
    troops(9) = troops(12) = 400;
    // Slot 10 now lacks 4000 of 5000 troops, more than the 600 that 9 and 12 lack.
    at(10).baseAttr[Attribute::Troops] = 5000;
    at(11).attribute[Attribute::Attack] = at(12).attribute[Attribute::Attack] = 300;

    using enum TargetRule;
    const struct {
        TargetRule rule;
        SkillType type;
        Slot caster;
        Slots targets;
    } cases[] = {
        {FrontRow, SkillType::Attack, 2, {8, 9}},         {BackRow, SkillType::Attack, 2, {10, 11, 12}},
        {All, SkillType::Attack, 13, {8, 9, 10, 11, 12}}, {All, SkillType::DefenceBuff, 2, {1, 2, 3, 6}},
        {FacingColumn, SkillType::Attack, 2, {8, 11}},    {FacingColumn, SkillType::Attack, 1, {10}},
        {FacingColumn, SkillType::Attack, 12, {3, 6}},    {FacingColumn, SkillType::Heal, 2, {8, 11}},
        {CommonTarget, SkillType::Attack, 1, {8}},        {FewestTroops, SkillType::Attack, 2, {9}},
        {MostWounded, SkillType::Attack, 2, {10}},        {MostWounded, SkillType::Heal, 2, {6}},
        {HighestAttack, SkillType::Attack, 2, {11}},
    };
    // Ties between 9 and 12 or 11 and 12 go to the lower slot, but among four unhurt allies the
    // heal goes to the last, 6.
    for (const auto& [rule, type, caster, targets] : cases) {
        skill.targetSelect = rule;
        skill.skillType = type;
        EXPECT_EQ(selectSkillTargets(fight.info, rolls, skill, caster), targets) << static_cast<int>(rule);
    }
    EXPECT_EQ(rolls.drawn, 0);
}

TEST_F(Targets, ThreeAreDrawnOnlyFromMoreThanThree) {
    place({7, 9, 12});
    EXPECT_EQ(selectTargets(fight.info, rolls, TargetRule::RandomThree, Side::Enemy, 1), (Slots{7, 9, 12}));
    EXPECT_EQ(rolls.drawn, 0);

    place({8});
    // Each draw counts within those still left: the fourth of 7, 8, 9, 12 is 12, the second of 7,
    // 8, 9 is 8, and the second of 7, 9 is 9.
    rolls.script = {4, 2, 2};
    EXPECT_EQ(selectTargets(fight.info, rolls, TargetRule::RandomThree, Side::Enemy, 1), (Slots{12, 8, 9}));
}

}  // namespace
}  // namespace palace::battle
