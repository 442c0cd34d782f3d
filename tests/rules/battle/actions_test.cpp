/*
 * Tries single actions on a small board: chances, damage, dodges, criticals, heals, buffs and the
 * marks shown for them. Slots 1 to 6 are the own side and 7 to 12 the enemy's. A test places
 * fighters, adjusts the shared skill, writes the coming rolls into a script and runs one action,
 * then reads the troops, the statuses and the events. Rolls are taken from the script in order, so
 * one roll more or less shifts all that follow.
 */
#include "rules/battle/actions.h"

#include "rules/battle/fight_fixture.h"
#include "rules/battle/resolution.h"
#include "rules/battle/statuses.h"

namespace palace::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Actions = FightTest;

TEST_F(Actions, ChancesFollowTheAttributesWithinTheirLimits) {
    place({1, 7});
    const struct {
        // Equal attributes give 95 and 5 whatever their size. A large lead brings the critical to
        // 30, and a large deficit leaves the hit at 30 and the critical at 0.05.
        double mine, theirs, hit, critical;
    } cases[] = {{0, 0, 95, 5}, {40, 40, 95, 5}, {100, 0, 99.52, 30}, {0, 1000, 30, 0.05}, {20, 10, 96.61, 7.32}};
    for (const auto& [mine, theirs, hit, critical] : cases) {
        at(1).attribute[Attribute::Hit] = at(1).attribute[Attribute::Critical] = mine;
        at(7).attribute[Attribute::Dodge] = at(7).attribute[Attribute::CriticalResistance] = theirs;
        EXPECT_NEAR(hitChance(fight, 7), hit, 0.01);
        EXPECT_NEAR(critChance(fight, 7), critical, 0.01);
    }
}

TEST_F(Actions, TheSkillChanceAddsScienceAndGem) {
    place({7});
    // The enemy acts, so the enemy's science counts: 30 + 4 + 2 = 36. A roll equal to the chance
    // succeeds and 37 fails; with the own side's 50 it would pass.
    fight.attackIndex = 7;
    skill.effectsAdd.chance = 30;
    fight.info.own.science.skills = {50};
    fight.info.enemy.science.skills = {4};
    at(7).gemEffectValue.skillChance = 2;
    rolls.script = {36, 37};
    EXPECT_TRUE(rollSkillTrigger(fight));
    EXPECT_FALSE(rollSkillTrigger(fight));
}

TEST(Damage, HandWorked) {
    using enum StatusKind;
    const struct {
        const char* name;
        void (*prepare)(Board&);
        // The plain case is attack 200 against defence 100, and a skill deals one and a half times
        // as much. Results are floored, so 135 becomes 202.
        double common, skill;
    } cases[] = {
        {"plain", [](Board&) {}, 100, 150},
        {"a tenth gets past any defence", [](Board& b) { b.at(7).attribute[Attribute::Defence] = 500; }, 20, 30},
        {"magic ignores defence",
         [](Board& b) {
             b.skill.attackType = AttackType::Magical;
             b.at(7).antiMagic = 25;
         },
         100, 225},
        {"the largest attack down",
         [](Board& b) {
             b.at(1).t_addState = {{AttackDown, 10, 1}, {AttackDown, 25, 1}};
         },
         50, 75},
        {"the largest buff, measured after the down",
         [](Board& b) {
             // The down leaves 150. Of that 24% is 36, so the flat 40 wins and 190 - 100 = 90.
             // Measured on the full 200 the percentage would be 48 and would win instead.
             b.at(1).t_addState = {{AttackDown, 25, 1}};
             b.at(1).t_buf = {{SkillType::AttackBuff, AmountMode::Flat, 40, 1},
                              {SkillType::AttackBuff, AmountMode::Percent, 24, 1},
                              {SkillType::DefenceBuff, AmountMode::Flat, 90, 1}};
         },
         90, 135},
        {"defence down, then up",
         [](Board& b) {
             // The buff is taken from the lowered defence: 100 falls to 50 and rises to 65, so 135
             // gets through.
             b.at(7).t_addState = {{DefenceDown, 50, 1}};
             b.at(7).t_buf = {{SkillType::DefenceBuff, AmountMode::Percent, 30, 1}};
         },
         135, 202},
        {"offices and science touch skills alone; the gem comes last",
         [](Board& b) {
             // For the skill 150 * 1.5 * 0.75 is 168, and the gem's 7 makes 175. The common attack
             // gains the 7 alone.
             b.at(1).guanzhiNum = 50;
             b.at(1).gemEffectValue.damage = 7;
             b.fight.info.enemy.science.effects = {0, 0, 0, 0, 0.25};
         },
         107, 175},
    };
    for (const auto& [name, prepare, common, skill] : cases) {
        Board board;
        board.place({1, 7});
        prepare(board);
        commonAttack(board.fight);
        // The exchange puts the troops back to 1000, so the skill is measured from the same start
        // as the common attack.
        EXPECT_EQ(1000 - std::exchange(board.troops(7), 1000), common) << name;
        castSkill(board.fight);
        EXPECT_EQ(1000 - board.troops(7), skill) << name;
    }
}

TEST_F(Actions, ACommonAttackIsDodgedOrCriticalByItsTwoRolls) {
    place({1, 7});
    // The first attack misses on 96 and takes no critical roll. The second hits on 95 and is
    // critical on 5, the third hits and is not critical on 6.
    rolls.script = {96, 95, 5, 95, 6};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(commonAttack(fight).atSpeed(2), 775ms);

    EXPECT_EQ(eventsOf<Dodge>(fight.events).size(), 1U);
    const auto attacks = eventsOf<CommonAttack>(fight.events);
    EXPECT_EQ(attacks.at(0).hit, (Impact{7, 150, true}));
    EXPECT_EQ(attacks.at(1).hit, (Impact{7, 100, false}));
}

TEST_F(Actions, ASkillRollsEachCriticalAndThenEachStatusOnAFreshSeed) {
    place({1, 7, 8});
    skill.addState = {StatusKind::DefenceDown, 50, 2, 40};
    at(1).enchantingValues.statusInflict = {0, 0, 0, 10};
    at(8).gemEffectValue.statusResist = {0, 0, 0, 3};
    at(8).enchantingValues.statusResist = {0, 0, 0, 4};
    fight.clock = 1000;
    // Each cast takes four rolls: a critical for 7 and 8, then a status for 7 and 8. The status
    // chance is 40 + 10 = 50 against slot 7 and 50 - 3 - 4 = 43 against slot 8. So 50 succeeds and
    // 44 fails in the first cast, while 51 fails and 43 succeeds in the second.
    rolls.script = {100, 5, 50, 44, 100, 100, 51, 43};

    castSkill(fight);
    EXPECT_THAT(eventsOf<SkillAttack>(fight.events).at(0).hits, ElementsAre(Impact{7, 150}, Impact{8, 225, true}));
    EXPECT_THAT(at(7).t_addState, ElementsAre(Status{StatusKind::DefenceDown, 50, 2}));
    EXPECT_THAT(at(8).t_addState, IsEmpty());
    EXPECT_EQ(eventsOf<MarksRefreshed>(fight.events).at(0).marks[7].fang, Arrow::Down);

    castSkill(fight);
    EXPECT_EQ(at(7).t_addState.size(), 1U);
    EXPECT_EQ(at(8).t_addState.size(), 1U);
    // Seeds follow the fight's clock. It stays at 1000 here, so the second cast uses the same two
    // seeds as the first.
    EXPECT_THAT(rolls.seeds, ElementsAre(1002, 1003, 1002, 1003));
}

TEST_F(Actions, AHealShowsItsWholeAmountButStopsAtFullTroops) {
    place({1, 2, 7});
    skill.skillType = SkillType::Heal;
    skill.effectsAdd.amount = 25;
    troops(1) = 500;
    troops(2) = 990;
    give(1, Talent::Recovery, 20);

    EXPECT_EQ(castSkill(fight).atSpeed(2), 1100ms);
    // A quarter of the attack of 200 is 50, and the talent raises what slot 1 receives to 60. Slot
    // 2 shows 50 although it has room for 10.
    EXPECT_THAT(eventsOf<SkillHeal>(fight.events).at(0).heals, ElementsAre(Impact{1, 60}, Impact{2, 50}));
    EXPECT_EQ(troops(1), 560);
    EXPECT_EQ(troops(2), 1000);

    skill.effectsAdd.mode = AmountMode::Flat;
    castSkill(fight);
    // The talent also raises a flat heal: 25 becomes 30.
    EXPECT_EQ(troops(1), 590);
}

TEST_F(Actions, ASkillWithoutALivingTargetBecomesACommonAttack) {
    place({1, 7});
    skill.targetSelect = TargetRule::BackRow;
    castSkill(fight);
    // The one enemy stands in the front row, so the back row is empty. The blow is worth 100,
    // without the skill's factor.
    EXPECT_EQ(eventsOf<CommonAttack>(fight.events).at(0).hit, (Impact{7, 100}));
}

TEST_F(Actions, ARepeatedBuffProlongsOnlyAnEqualOneThatEndsSooner) {
    place({1, 7});
    skill.skillType = SkillType::AttackBuff;
    const auto buff = [](double value, int turns) {
        return Buff{SkillType::AttackBuff, AmountMode::Percent, value, turns};
    };
    at(1).t_buf = {buff(20, 1), buff(150, 1)};
    castSkill(fight);
    // The skill gives 150 for two turns. It lengthens the equal buff and leaves the one of 20
    // alone.
    EXPECT_THAT(at(1).t_buf, ElementsAre(buff(20, 1), buff(150, 2)));
    castSkill(fight);
    tickStatuses(at(1));
    // The second cast finds the equal buff with two turns left, so it adds another beside it. The
    // tick then drops the 20 and takes a turn from both others.
    EXPECT_THAT(at(1).t_buf, ElementsAre(buff(150, 1), buff(150, 1)));
}

TEST_F(Actions, AMarkWeighsTheDownAgainstTheBuffsBareValue) {
    place({1});
    at(1).t_addState = {{StatusKind::AttackDown, 30, 1}, {StatusKind::Silence, 0, 1}};
    for (const auto& [value, arrow] : {std::pair{20., Arrow::Down}, {30., Arrow::None}, {50., Arrow::Up}}) {
        // The buff is flat and the down a percentage, yet the marks compare 20, 30 and 50 directly
        // with 30. The arrow can therefore differ from the real change in attack.
        at(1).t_buf = {{SkillType::AttackBuff, AmountMode::Flat, value, 1}};
        EXPECT_EQ(statusMarks(at(1)), (StatusMarks{.gong = arrow, .chenmo = true}));
    }
}

}  // namespace
}  // namespace palace::battle
