/*
 * Checks single talents by running one action on a small board and comparing troops, events and
 * delays with values worked out by hand. A common attack takes 200 - 100 = 100 and the skill one
 * and a half times that. Unscripted draws give the middle of their range, 50 of 100, so chances
 * are tested one point to either side of it. An action changes the troops and leaves follow-ups in
 * the fight, which showDieInfo then settles, and removeTalentBuf stands for a change of round.
 */
#include "rules/battle/actions.h"
#include "rules/battle/fight_fixture.h"
#include "rules/battle/resolution.h"

namespace palace::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Talents = FightTest;
using enum Talent;

Slots namesShown(const std::vector<Event>& events) {
    Slots holders;
    for (const TalentName& name : eventsOf<TalentName>(events)) holders.push_back(name.holder);
    return holders;
}

// Fractions are dropped from the damage: Might of 10.3 makes the attack 220.6 and the loss 120,
// and Sacrifice turns 150 into 187.5 and so 187. FlatDamage is added after the skill's factor, 150
// + 60 = 210, and FlatReduction leaves a loss of at least 1.
TEST(TalentKinds, ChangeOneActionAsWorkedByHand) {
    struct Pair {
        double attacker, target;
    };
    // Slot 1 acts against slot 7 in round 3.
    const struct {
        Talent kind;
        Slot holder;
        // Mostly percentages, but plain troops for the two Flat kinds. For Reflection the second
        // is the chance: 50 answers the draw of 50 and throws back 30 of 100, while 49 does
        // nothing.
        double amount, second;
        Delay (*action)(Fight&);
        // The half is strict: 499 of 1000 troops wakes DesperateAttack, 500 does not.
        Pair before, after;
        // A talent shows its name only when it takes effect, so a dodge that fails or a threshold
        // that is not met leaves no name.
        bool isNamed;
    } cases[] = {
        {Might, 1, 10.3, 0, commonAttack, {1000, 1000}, {1000, 880}, true},
        {Might, 1, 10, 0, castSkill, {1000, 1000}, {1000, 820}, true},
        {Evasion, 7, 46, 0, commonAttack, {1000, 1000}, {1000, 1000}, true},
        {Evasion, 7, 45, 0, commonAttack, {1000, 1000}, {1000, 900}, false},
        {KeenEye, 1, 45, 0, commonAttack, {1000, 1000}, {1000, 850}, true},
        {KeenEye, 1, 44, 0, commonAttack, {1000, 1000}, {1000, 900}, false},
        {GrowingAttack, 1, 5, 0, commonAttack, {1000, 1000}, {1000, 870}, true},
        {GrowingDefence, 7, 5, 0, commonAttack, {1000, 1000}, {1000, 915}, true},
        {DesperateAttack, 1, 20, 0, commonAttack, {499, 1000}, {499, 860}, true},
        {DesperateAttack, 1, 20, 0, commonAttack, {500, 1000}, {500, 900}, false},
        {DesperateDefence, 7, 30, 0, commonAttack, {1000, 499}, {1000, 429}, true},
        {DesperateDefence, 7, 30, 0, commonAttack, {1000, 600}, {1000, 500}, false},
        {Sacrifice, 1, 8, 25, castSkill, {500, 1000}, {460, 813}, true},
        {Sacrifice, 1, 8, 25, commonAttack, {500, 1000}, {500, 900}, false},
        {CriticalSkill, 1, 0, 0, castSkill, {1000, 1000}, {1000, 775}, true},
        {Finisher, 1, 20, 0, commonAttack, {1000, 499}, {1000, 379}, true},
        {Finisher, 1, 20, 0, castSkill, {1000, 499}, {1000, 319}, true},
        {Finisher, 1, 20, 0, castSkill, {1000, 650}, {1000, 500}, false},
        {Reflection, 7, 30, 50, commonAttack, {1000, 1000}, {970, 900}, true},
        {Reflection, 7, 30, 49, commonAttack, {1000, 1000}, {1000, 900}, false},
        {KillHeal, 1, 10, 0, commonAttack, {500, 100}, {600, 0}, true},
        {KillHeal, 1, 10, 0, commonAttack, {500, 101}, {500, 1}, false},
        {Plunder, 1, 15, 0, castSkill, {500, 1000}, {522, 850}, true},
        {FlatDamage, 1, 60, 0, commonAttack, {1000, 1000}, {1000, 840}, true},
        {FlatDamage, 1, 60, 0, castSkill, {1000, 1000}, {1000, 790}, true},
        {FlatReduction, 7, 40, 0, castSkill, {1000, 1000}, {1000, 890}, true},
        {FlatReduction, 7, 400, 0, commonAttack, {1000, 1000}, {1000, 999}, true},
        {Talent{10}, 1, 50, 50, commonAttack, {1000, 1000}, {1000, 900}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message{} << "kind " << static_cast<int>(test.kind) << ", case " << &test - cases);
        Board board;
        board.place({1, 7});
        // The Growing kinds gain their amount each round: 5 percent makes 15 in round 3, so the
        // attack is 230 and the loss 130.
        board.fight.roundNum = 3;
        // Talents go to a fighter already placed; placing the slot again would replace him and
        // lose them.
        board.give(test.holder, test.kind, test.amount, test.second);
        board.troops(1) = test.before.attacker;
        board.troops(7) = test.before.target;

        test.action(board.fight);
        showDieInfo(board.fight);
        EXPECT_EQ(board.troops(1), test.after.attacker);
        EXPECT_EQ(board.troops(7), test.after.target);
        EXPECT_EQ(namesShown(board.fight.events), test.isNamed ? Slots{test.holder} : Slots{});
    }
}

TEST_F(Talents, OnlyTheFirstOfTheKindsAskedAnswers) {
    place({1, 7});
    give(1, DesperateAttack, 50);
    give(1, Might, 10);
    // DesperateAttack was given first and sleeps at full troops, yet it still keeps Might from
    // answering, which would have made 220.
    EXPECT_EQ(attackValue(fight), 200);
}

TEST_F(Talents, TheMedicHealsWhoeverHasStrictlyFewestTroops) {
    place({1, 2, 3, 4, 7});
    fight.attackIndex = 2;
    give(2, Medic, 10);
    give(3, Recovery, 25);
    healWeakestAlly(fight);
    // All have 1000 troops, so nobody has strictly fewer than the medic and he heals himself.
    EXPECT_EQ(eventsOf<TalentHeal>(fight.events).back().slot, 2);

    troops(1) = 0;
    troops(3) = troops(4) = 300;
    troops(7) = 1;
    EXPECT_EQ(healWeakestAlly(fight), Delay{2200ms});
    // Slots 3 and 4 tie at 300 and the lower one is healed, while the fallen slot 1 and the
    // enemy's single trooper are passed over. Ten percent of 1000 is 100, and the target's
    // Recovery raises it by a quarter.
    EXPECT_EQ(eventsOf<TalentHeal>(fight.events).back().amount, 125);
    EXPECT_EQ(troops(3), 425);
}

TEST_F(Talents, ADodgeHealsAndThrowsNothingBack) {
    place({1, 7});
    give(7, DodgeHeal, 6);
    give(7, Reflection, 50, 100);
    troops(7) = 500;
    rolls.script = {100};
    commonAttack(fight);
    EXPECT_EQ(troops(1), 1000);
    EXPECT_EQ(troops(7), 560);
    EXPECT_EQ(showDieInfo(fight), Delay{.fixed = 1600ms});
    EXPECT_EQ(eventsOf<TalentHeal>(fight.events).at(0).amount, 60);
    // The first call used up what was pending, so a second one has nothing to show.
    EXPECT_EQ(showDieInfo(fight), std::nullopt);
}

TEST_F(Talents, ACriticalSkillStunsLongerThoseWhoHaveActedAndSparesTheImmune) {
    place({3, 8, 9, 10, 11, 12});
    fight.attackIndex = 3;
    give(3, StunningCritical);
    give(10, StunImmunity);
    give(11, Immunity);
    // One draw for each target in slot order: the first four are critical, and slot 12 escapes
    // with 100.
    rolls.script = {1, 1, 1, 1, 100};
    castSkill(fight);

    std::vector<int> rounds;
    for (const Slot slot : {8, 9, 10, 11, 12}) rounds.push_back(at(slot).talentBuf.stunRounds);
    // Slot 8 has already acted this round and is stunned for two, slot 9 for one. The two immune
    // fighters keep 0, and their names follow the caster's.
    EXPECT_THAT(rounds, ElementsAre(2, 1, 0, 0, 0));
    EXPECT_THAT(namesShown(fight.events), ElementsAre(3, 3, 3, 10, 3, 11));
}

TEST_F(Talents, AGrappleStunsItsHolderOneRoundLongerThanTheTarget) {
    place({1, 7});
    give(1, Grapple, 0, 50);
    commonAttack(fight);
    // Taking the events out empties the list, so every later check sees only what its own call
    // added.
    EXPECT_EQ(eventsOf<TalentStunMark>(std::exchange(fight.events, {})).size(), 2U);

    for (const Slot freed : {7, 1}) {
        removeTalentBuf(fight);
        EXPECT_THAT(eventsOf<TalentStunMark>(std::exchange(fight.events, {})),
                    ElementsAre(testing::FieldsAre(freed, false)));
    }
}

TEST_F(Talents, ACurseLastsTwoRoundChangesUnlessTheKillerIsImmune) {
    place({1, 2, 7, 8});
    give(2, Immunity);
    for (const Slot slot : {7, 8}) {
        give(slot, Curse, 30);
        troops(slot) = 1;
    }
    commonAttack(fight);
    EXPECT_EQ(showDieInfo(fight), Delay{.fixed = 200ms});
    EXPECT_EQ(eventsOf<AttackCursed>(std::exchange(fight.events, {})).size(), 1U);
    // Thirty percent off 200 gives 140. The curse survives the first round change and ends with
    // the second.
    for (const double attack : {140, 140, 200}) {
        EXPECT_EQ(attackValue(fight), attack);
        removeTalentBuf(fight);
    }

    fight.attackIndex = 2;
    commonAttack(fight);
    showDieInfo(fight);
    EXPECT_EQ(attackValue(fight), 200);
    EXPECT_THAT(namesShown(fight.events), ElementsAre(8, 2));
    EXPECT_THAT(eventsOf<AttackCursed>(fight.events), IsEmpty());
}

TEST_F(Talents, ASacrificeIsPaidOnceFromWhatReflectionsHaveLeft) {
    place({1, 7, 8});
    give(1, Sacrifice, 10, 100);
    for (const Slot slot : {7, 8}) give(slot, Reflection, 50, 100);
    castSkill(fight);
    // The first reflection takes 150 and leaves 850, of which a tenth, 85, is paid; the second
    // takes 150 more, leaving 615. Both reflections are told as one recoil of 300.
    EXPECT_THAT(eventsOf<Recoil>(fight.events), ElementsAre(testing::FieldsAre(1, 85), testing::FieldsAre(1, 300)));
    EXPECT_EQ(troops(1), 615);

    troops(1) = 50;
    castSkill(fight);
    EXPECT_EQ(troops(1), -250) << "a share of less than nothing must not heal";
}

TEST_F(Talents, AReflectionThatFellsTheAttackerCancelsTheExtraAction) {
    place({1, 7});
    give(1, ExtraAction);
    give(7, Reflection, 50, 100);
    // Half of the blow of 100 is 50, exactly what slot 1 has left.
    troops(1) = troops(7) = 50;
    commonAttack(fight);
    EXPECT_FALSE(fight.dieInfo.extraAction);
}

}  // namespace
}  // namespace palace::battle
