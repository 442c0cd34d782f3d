/*
 * Plays whole rounds and checks who acts, in which order and with what effect, including consorts
 * and reinforcements. A test sets up the fixture's fight and tables, and the first call of
 * battle() builds the Battle from them. From then on the Battle keeps its own fighters, which are
 * read through fightInfo() or a step's after values. Tests that call castConsortSkill directly
 * work on the fixture's fight instead. Events gather in told across rounds, so counts taken from
 * it cover all rounds played.
 */
#include <string>

#include <fmt/format.h>

#include "rules/battle/consorts.h"
#include "rules/battle/fight_fixture.h"

namespace palace::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Rounds : public FightTest {
protected:
    /// A consort's own skill is the first row, and that of her rank the second. Her attack is 20.
    Rounds() {
        BeautySkillRow blow;
        blow.targetSelect = TargetRule::All;
        blow.effectsAdd = {.amount = 10, .rounds = 2};
        tables.beautySkill = {blow, blow};
        // A chance of 100 makes the consorts step in each round unless a test changes it.
        tables.beautySkill_probability = {100};
        tables.concubineTitles.at(2).skillChance = 100;
        // Just above the level at which the newcomer's rule still applies, so that it cannot bring
        // in a consort unexpectedly.
        fight.info.kingLevel = 11;
    }

    BeautySkillRow& ownSkill() { return tables.beautySkill.at(1); }
    // Built on first use, so fighters and fight.info have to be set before the first round. The
    // tables may still be changed between rounds, as the battle keeps reading them.
    Battle& battle() { return battle_ ? *battle_ : battle_.emplace(tables, fight.info, rolls); }

    /// Who acts until the round or the fight ends: a minister's slot, or "own" or "enemy" for a consort.
    std::string playRound() {
        std::vector<std::string> actors;
        // The round is remembered first because a step can open the next one. The loop also ends
        // with the fight, and a call after that returns an empty string.
        const int round = battle().roundNum();
        while (battle().roundNum() == round && !battle().result()) {
            for (const Event& event : battle().step(0).events) {
                // Slot 0 means that the event has no acting minister.
                if (const Slot actor = actorOf(event)) actors.push_back(std::to_string(actor));
                if (const auto* cast = std::get_if<ConsortSkill>(&event.what)) {
                    // Each cast adds a word, so a consort who uses both her own skill and her
                    // rank's appears twice.
                    actors.emplace_back(cast->side == Side::Own ? "own" : "enemy");
                }
                told.push_back(event);
            }
        }
        return fmt::format("{}", fmt::join(actors, " "));
    }

    const Consort lady{.beautyid = 1};
    std::vector<Event> told;

private:
    std::optional<Battle> battle_;
};

class RoundsByMode : public Rounds, public testing::WithParamInterface<std::pair<Mode, std::string>> {
protected:
    RoundsByMode() {
        place({1, 2, 6, 7, 9, 12});
        fight.info.mode = GetParam().first;
        // Both sides get the same support, so any difference in the expected order comes from the
        // mode. The reinforcement is due in round 1 alone.
        fight.info.own = fight.info.enemy = {.consorts = {{.beautyid = 1, .titleId = 2, .titleSkill = 2}},
                                             .reinforcements = {{recruit(), {1}}}};
    }
};

TEST_P(RoundsByMode, TheSidesAlternateAndThenTheirSupportActs) {
    // Slots pair up as 1 and 7, 2 and 8, up to 6 and 12, and empty ones are passed over. The own
    // reinforcement acts as 13 and the enemy's as 14.
    EXPECT_EQ(playRound(), "1 7 2 9 6 12" + GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundsByMode,
                         testing::Values(std::pair{Mode::StrategyDuel, ""}, std::pair{Mode::Campaign, " own own 13"},
                                         std::pair{Mode::Instance, " own own 13"},
                                         std::pair{Mode::Conquest, " own own 13"},
                                         std::pair{Mode::Arena, " own own enemy enemy 14 13"},
                                         std::pair{Mode::InLawDuel, " own own enemy enemy 14 13"}));

TEST_F(Rounds, TheEnemyOpensOnlyTheFirstRound) {
    place({1, 7});
    fight.info.mode = Mode::Arena;
    fight.info.openingSide = Side::Enemy;
    fight.info.own = fight.info.enemy = {.consorts = {lady}, .reinforcements = {{recruit(), {1}}}};
    // The opening side turns the whole first round around, consorts and reinforcements included.
    // The second round starts with the own side again.
    EXPECT_EQ(playRound(), "7 1 enemy own 13 14");
    EXPECT_EQ(playRound(), "1 7 own enemy");
}

TEST_F(Rounds, AFightUndecidedAfterTwentyRoundsIsLost) {
    place({1, 7});
    // Twenty blows of 100 leave 1 of the 2001, so neither side falls before the limit.
    troops(1) = troops(7) = 2001;
    EXPECT_EQ(runToEnd(battle(), 0), Result::Lost);
    EXPECT_EQ(battle().roundNum(), 21);
    EXPECT_EQ(battle().fightInfo()[7].troops(), 1);
    EXPECT_THAT(battle().step(0).events, IsEmpty());
}

TEST_F(Rounds, AnUnseenFightReseedsFromAClockThatFollowsItsSteps) {
    place({1, 7});
    skill.effectsAdd.chance = 100;
    troops(7) = 300;
    EXPECT_EQ(runToEnd(battle(), 100), Result::Won);
    // Both sides cast: slot 1 at 0, slot 7 at 1600 and slot 1 again at 4200, and its two blows of
    // 150 use up the 300. Each seed is the start of 100 plus the whole seconds passed plus 2, so
    // 4200 ms gives 106.
    EXPECT_THAT(rolls.seeds, ElementsAre(102, 103, 106)) << "at 0, 1600 and 4200 ms";
}

TEST_F(Rounds, BothSidesFallingIsALoss) {
    place({1, 7});
    // The blow of 100 is fully reflected, so attacker and target fall in the same action.
    give(7, Talent::Reflection, 100, 100);
    troops(1) = troops(7) = 100;
    EXPECT_EQ(playRound(), "1");
    EXPECT_EQ(eventsOf<FightEnds>(told).at(0).result, Result::Lost);
}

TEST_F(Rounds, AChainOfKillsIsAChainOfActionsAndTheFallenLeaveAtTheirTurns) {
    place({1, 7, 8, 9});
    give(1, Talent::ExtraAction);
    troops(7) = troops(8) = 100;
    // Slot 1 fells 7 and 8 and gets another action each time; the third blow leaves 9 standing and
    // ends the chain. The fallen 7 and 8 still reach their turns, where they leave without acting.
    EXPECT_EQ(playRound(), "1 1 1 9");
    EXPECT_THAT(eventsOf<FallenLeaves>(told), ElementsAre(testing::FieldsAre(7), testing::FieldsAre(8)));
}

TEST_F(Rounds, AStunOfOneTurnCostsOneTurnWhetherOrNotItsHolderHasActed) {
    place({2, 7, 9});
    skill.addState = {StatusKind::Stun, 0, 1, 100};
    give(2, Talent::OpeningSkill);
    // Slot 2 stuns both enemies after 7 has acted and before 9 has. So 9 loses its turn in this
    // round and 7 loses its turn in the next, and by the third round both are free.
    EXPECT_EQ(playRound(), "7 2");
    EXPECT_EQ(playRound(), "2 9");
    EXPECT_EQ(playRound(), "7 2 9");
    // The opening skill fires once in the three rounds.
    EXPECT_EQ(eventsOf<TalentName>(told).size(), 1U);
}

TEST_F(Rounds, SilenceHoldsBackEvenTheOpeningSkill) {
    place({1, 7});
    give(1, Talent::OpeningSkill);
    at(1).t_addState = {{StatusKind::Silence, 0, 1}};
    playRound();
    EXPECT_THAT(eventsOf<SkillAttack>(told), IsEmpty());
}

TEST_F(Rounds, AMedicsHealIsAStepOfItsOwnBeforeTheAction) {
    place({1, 7});
    give(1, Talent::Medic, 10);
    troops(1) = 500;
    const Step heal = battle().step(0);
    // A tenth of the full 1000 is restored while the enemy is still untouched. The blow follows in
    // the next step.
    EXPECT_EQ(heal.after[1].left, 600);
    EXPECT_EQ(heal.after[7].left, 1000);
    EXPECT_EQ(battle().step(0).after[7].left, 900);
}

TEST_F(Rounds, AConsortsStunOnTheRoundsLastFighterCostsHimATurn) {
    place({1, 12});
    fight.info.own.consorts = {lady};
    ownSkill().addState = {StatusKind::Stun, 0, 1, 100};
    EXPECT_EQ(playRound(), "1 12 own");
    // Keeps her from stunning again, so the later rounds show the first stun alone. Slot 12 had
    // already acted when it landed and pays with its turn in round 2.
    tables.beautySkill_probability = {0};
    EXPECT_EQ(playRound(), "1");
    EXPECT_EQ(playRound(), "1 12");
}

TEST_F(Rounds, AConsortsColumnSkillTakesItsSideFromHer) {
    place({3, 6, 8, 9, 12});
    // The last to act was an enemy in the third column. The column comes from him but the side
    // from the consort, so an own attack strikes 9 and 12 and a heal goes to 3.
    fight.attackIndex = 12;
    const auto targetsOf = [&](TargetRule rule, SkillType type) {
        ownSkill().targetSelect = rule;
        ownSkill().skillType = type;
        castConsortSkill(fight, Side::Own, lady, 1);
        return eventsOf<ConsortSkill>(fight.events).back().targets;
    };
    EXPECT_THAT(targetsOf(TargetRule::FacingColumn, SkillType::Attack), ElementsAre(Impact{9, 120}, Impact{12, 120}));
    EXPECT_THAT(targetsOf(TargetRule::CommonTarget, SkillType::Attack), ElementsAre(Impact{9, 120}));
    EXPECT_THAT(targetsOf(TargetRule::CommonTarget, SkillType::Heal), ElementsAre(Impact{3, 120}));
}

TEST_F(Rounds, AConsortsAmountsAsWorkedByHand) {
    place({7});
    at(7).antiMagic = 50;
    give(7, Talent::FlatReduction, 40);
    fight.info.enemy.science.effects = {0, 0, 0, 0, 0.25};
    const Consort queen{.beautyid = 1, .lv = 7, .breakThroughLv = 2, .addAtt = 40, .starLevel = 5};
    ASSERT_EQ(consortAttack(tables, queen), 100);

    castConsortSkill(fight, Side::Own, queen, 1);
    // Her attack of 100 plus 10% of the 1000 troops is 200; halved by antiMagic and cut by a
    // quarter for science it is 75. The fighter's flat reduction of 40 does not apply to her.
    EXPECT_EQ(troops(7), 925);
    ownSkill().effectsAdd.mode = AmountMode::Flat;
    castConsortSkill(fight, Side::Own, queen, 1);
    EXPECT_EQ(troops(7), 509);

    ownSkill().effectsAdd.mode = AmountMode::Percent;
    ownSkill().skillType = SkillType::Heal;
    castConsortSkill(fight, Side::Enemy, queen, 1);
    // The percentage follows the troops he has now: 100 + 50.9 floors to 150. Neither antiMagic
    // nor science reduces a heal.
    EXPECT_EQ(troops(7), 659);

    ownSkill().skillType = SkillType::AttackBuff;
    at(7).t_buf = {{SkillType::AttackBuff, AmountMode::Percent, 90, 5}};
    castConsortSkill(fight, Side::Enemy, queen, 1);
    // Her buff replaces the one already there, even though that was stronger and would have lasted
    // longer.
    EXPECT_THAT(at(7).t_buf, ElementsAre(Buff{SkillType::AttackBuff, AmountMode::Percent, 20, 2}));
}

TEST_F(Rounds, AConsortsBlowWithoutAnimationStillShowsOnBarsAndMarks) {
    place({7});
    ownSkill().skillZuhe = 1;
    ownSkill().addState = {.kind = StatusKind::Stun, .rounds = 1, .chance = 100};
    // With skillZuhe at 1 the cast takes no time and sends no ConsortSkill event. The damage and
    // the stun still happen, so the bar and the marks have to report them.
    EXPECT_EQ(castConsortSkill(fight, Side::Own, lady, 1), Delay{});
    EXPECT_THAT(eventsOf<ConsortSkill>(fight.events), IsEmpty());
    EXPECT_EQ(eventsOf<BarChanged>(fight.events).at(0).slot, 7);
    EXPECT_TRUE(eventsOf<MarksRefreshed>(fight.events).at(0).marks[7].jiyun);
    EXPECT_EQ(troops(7), 880);
}

TEST_F(Rounds, TheRankSkillFollowsAnOwnSkillThatFoundNoTarget) {
    place({1, 7});
    fight.info.own.consorts = {{.beautyid = 1, .titleId = 2, .titleSkill = 2}};
    ownSkill().targetSelect = TargetRule::BackRow;
    // No enemy stands in the back row, so the single "own" is the rank's skill. Both skills still
    // give a voice event.
    EXPECT_EQ(playRound(), "1 7 own");
    EXPECT_EQ(eventsOf<ConsortVoice>(told).size(), 2U);
}

TEST_F(Rounds, ANewcomersConsortIsSureToStepInInTheSecondRound) {
    place({1, 7});
    tables.beautySkill_probability = {0};
    fight.info.kingLevel = 10;
    fight.info.mode = Mode::Arena;
    fight.info.own.consorts = fight.info.enemy.consorts = {{.beautyid = 1, .titleId = 1, .titleSkill = 2}};
    // The chance is 0, so the one appearance in round 2 comes from the newcomer's rule. It applies
    // to the own side alone, as the enemy has the same consort and stays away.
    for (const char* round : {"1 7", "1 7 own", "1 7"}) EXPECT_EQ(playRound(), round);
}

TEST_F(Rounds, TheFirstReinforcementDueStrikesWithAllTalentsOffAndLeaves) {
    place({1, 7});
    give(7, Talent::FlatReduction, 40);
    Fighter giant = recruit();
    giant.attribute[Attribute::Attack] = 400;
    // Both are due in round 1 but the first in the list takes it, so the giant comes in round 2.
    fight.info.own.reinforcements = {{recruit(), {1}}, {giant, {1, 2}}};
    playRound();
    // The talent cuts slot 1's blow to 60 but not the reinforcement's 100. In round 2 the giant's
    // 400 against a defence of 100 takes 300.
    EXPECT_EQ(battle().fightInfo()[7].troops(), 1000 - 60 - 100);
    playRound();
    EXPECT_EQ(battle().fightInfo()[7].troops(), 840 - 60 - 300);
    EXPECT_EQ(eventsOf<ReinforcementLeaves>(told).size(), 2U);
    EXPECT_FALSE(battle().fightInfo().fighters[13]);
}

}  // namespace
}  // namespace palace::battle
