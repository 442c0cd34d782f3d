/*
 * Runs the fight's show on the screen and checks what it leaves behind, what its speed badge
 * allows and what a result does to the player. Some tests lay a bare board and show it single
 * happenings, so that one effect can be watched alone. Others play whole fights through the play
 * commands or start an arena fight directly. The duel store and the outcome of a conquest are
 * checked on plain data, without a show.
 */
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "rules/battle/conquest.h"
#include "screens/fightScene/battle/arena_fight.h"
#include "screens/fightScene/battle/duel_fight.h"
#include "screens/fightScene/battle/event_player.h"
#include "screens/fightScene/battle/fight_effect_mod.h"

namespace palace::fightScene {
namespace {

class BattleShow : public testing::Test {
protected:
    BattleShow() { play({"login veteran", "enter battle.campaign", "until image vs.png", "enter viewMainScene"}); }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) session.run(line);
    }

    /// Six against six, with nobody playing them.
    Board& layBoard() {
        // Six enemies fill their side, while the player's side comes from the veteran's own
        // lineup.
        const battle::NpcLineup enemy{{{1}, {2}, {3}, {4}, {5}, {6}}};
        info = battle::setUpFight(game().gSetting, player(), {.enemy = enemy}, session.dice());
        // Slot 13 gets a copy of the first fighter, so that the actions of a reinforcement have
        // somebody to act with.
        info.fighters[13] = info.fighters[1];
        return *topLayer(game()).add<Board>(game(), info, session.dice());
    }
    // Wraps one happening into a step of its own and starts it. It does not wait for the end: the
    // caller has to let time pass before it looks at the result.
    static void show(Board& board, const battle::Happening& what) { playStep(board, {.events = {{{}, what}}}); }

    // Builds a skill row with just the fields that steer the show, so a test can pick any pairing
    // of movement and play type without searching the tables for one.
    static MinisterSkillRow skill(CasterMove move, PlayType playType = PlayType::AtTargets) {
        MinisterSkillRow row;
        row.skillImg = 5;
        row.playType = playType;
        row.caster = move;
        return row;
    }

    // Declared before the session and so destroyed after it: the fight's data outlives the boards
    // that were built from it.
    battle::FightInfo info;
    playtest::Session session;
};

TEST_F(BattleShow, EveryActionClearsUpAndLeavesTheHeadsOnTheirSlotsAtEverySpeed) {
    Board& board = layBoard();
    const std::vector<battle::Impact> hits{{7, 120, true}, {11, 95}};
    // The actions below hold pointers to these rows, which therefore have to live until the last
    // action has been shown.
    const auto charge = skill(CasterMove::Charge);
    const auto rain = skill(CasterMove::InPlace, PlayType::FullScreen);
    const auto shadows = skill(CasterMove::ShadowStrikes);
    const std::vector<battle::Happening> actions{
        battle::CommonAttack{3, hits[0]},
        battle::Dodge{12, 1},
        battle::SkillAttack{5, &charge, hits},
        battle::SkillAttack{5, &rain, hits},
        battle::SkillAttack{13, &shadows, hits},
        battle::SkillHeal{8, &charge, hits},
        battle::SkillBuff{8, &charge, {7, 8}},
        battle::ConsortSkill{Side::Own, {1}, &game().gSetting.beautySkill.at(1), hits},
        battle::ReinforcementEnters{13},
        battle::RoundBegins{2}};
    // Taken before the first action, as the count that every action must come back to; a sprite
    // left over would raise it.
    const int childrenAtRest = board.childCount();

    // One board serves for all speeds and actions, so whatever an action left askew would also
    // show in those after it.
    for (const int speed : {1, 2, 3}) {
        game().gConfigUser.data.jiasuNum = speed;
        for (const battle::Happening& action : actions) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", action " << action.index());
            show(board, action);
            // Long enough for the slowest action at the lowest speed.
            session.wait(5s);
            EXPECT_EQ(board.childCount(), childrenAtRest);
            EXPECT_EQ(board.position(), Point{});
            for (Slot slot = 1; slot <= battle::slotCount; ++slot) {
                const FighterHead& head = board.head(slot);
                // An action may move the head or the body within it, so only their sum tells
                // whether the fighter is back on its slot.
                EXPECT_EQ(head.position() + head.body().position(), slotPosition(slot));
                EXPECT_EQ(std::tuple(head.body().rotation(), head.xScale(), head.alpha()), std::tuple(0, 1, 1));
            }
        }
    }
}

TEST_F(BattleShow, AFullScreenEffectFallsOnTheRanksThatFaceItsCaster) {
    Board& board = layBoard();
    const auto rain = skill(CasterMove::InPlace, PlayType::FullScreen);
    // Slot 1 is on the player's side and slot 7 on the enemy's. The effect has to land in the half
    // of the target: below the middle, with the greater y, when the target is 1, and not below it
    // when the target is 7.
    for (const auto& [caster, target] : {std::pair{1, 7}, {7, 1}}) {
        show(board, battle::SkillAttack{caster, &rain, {{target, 1}}});
        // A look in the middle of the effect, while its three sprites are still on the board.
        session.wait(200ms);
        int sprites = 0;
        for (const Handle<>& child : board.children()) {
            if (child->describe().kind != "sprite") continue;
            ++sprites;
            EXPECT_EQ(child->y() > screenCenter.y, target == 1);
        }
        EXPECT_EQ(sprites, 3);
        // The first effect must be gone before the second caster begins, or its sprites would be
        // counted too.
        session.wait(5s);
    }
}

TEST_F(BattleShow, OnlyAVipGetsTheThirdSpeed) {
    // A reference to the saved setting, so the later checks see what a tap has written there.
    int& speed = game().gConfigUser.data.jiasuNum;
    player().cost.VIPlv = 0;
    speed = 3;
    // A saved speed of 3 shows as x2 to a player without VIP, and the tap brings up the VIP1 text
    // instead of a higher speed.
    play({"enter battle.campaign", "until image vs.png", "until no image vs.png", "tap image x2.png"});
    play({"expect text VIP1", "wait 1300"});
    EXPECT_EQ(speed, 2);
    player().cost.VIPlv = 1;
    // At VIP 1 the badge runs through all three: from 2 to 3, then round to 1.
    play({"tap image x2.png", "wait 500", "tap image x3.png", "expect image x1.png"});
}

TEST_F(BattleShow, AConsortsAuraIsShiftedByItsEffectsOffsetToTheMiddleOfTheScreen) {
    Board& board = layBoard();
    show(board, battle::ConsortSkill{
                    Side::Own, {.beautyid = 1, .starLevel = 3}, &game().gSetting.beautySkill.at(1), {{7, 10}}});
    session.wait(100ms);
    const auto auras = session.find("sprite", "animations/ribbons");
    ASSERT_EQ(auras.size(), 1u);
    // The object's own origin and the middle of its box are checked apart, since a shift applied
    // to just one of them would separate the two.
    EXPECT_EQ(auras.front().object->localToScreen({}), (Point{240, 400}));
    EXPECT_EQ(auras.front().box.center(), (Point{240, 400})) << "as the dump shows it";
    session.wait(5s);
}

TEST_F(BattleShow, AConsortsVeilCoversTheSpeedBadge) {
    // While the veil is up the tap must not reach the badge, which stays at x1; the same tap works
    // once the veil has gone.
    play({"enter battle.inLaw", "until image baiguang.png", "tap image x1.png", "expect image x1.png"});
    play({"until no image baiguang.png", "tap image x1.png", "expect image x2.png"});
}

TEST_F(BattleShow, TheGuidePointsAtTheBadgeUntilItIsTapped) {
    // Marks this step of the guide as not yet done, so that the pointer appears in the veteran's
    // fight.
    game().help.guide[5] = 0;
    play({"enter battle.campaign", "until image vs.png", "until no image vs.png", "wait 600", "expect image help/"});
    play({"tap image x1.png", "expect image x2.png", "expect no image help/"});
}

TEST_F(BattleShow, ATamperedStateStartsNoFight) {
    // A minister of level 0 is enough to stop the fight: the background appears, but neither the
    // opening nor, within five seconds, request 24004 follows.
    player().userMinister.begin()->second.lv = 0;
    startArenaFight(game(), {.name = "空城"});
    play({"until image backGround/2.jpg", "expect no image vs.png", "wait 5000", "expect no request 24004"});
}

TEST_F(BattleShow, AnEmptyLineupLosesAndIsShownWithoutAHead) {
    // No minister in any slot: the fight is decided without a blow, and the screen has to manage
    // without a portrait of the player's.
    player().ministerBattleArray = {};
    // Queued first, as the result is sent as soon as the fight is over.
    session.run(R"(answer 24004 {"Stat": 1})");
    startArenaFight(game(), {.name = "空城"});
    play({"until image lossbg.png", "wait 300", "expect text 空城", "expect no image hanlin/image/"});
}

TEST_F(BattleShow, ADuelsReplyIsMirroredAndTakesNoMoreSilverThanThereIs) {
    // Less than the 500 that the reply takes, so the silver has to stop at 0 and not go to -400.
    player().king.silver = 100;
    const Amount items = player().treasure.count(3);
    const Amount points = player().rank.arenaPoints;
    session.run(R"(answer 16003 {"Stat": 1, "Piece": 3, "Silver": 500, "Credits": 4, "Times": 7})");
    play({"enter battle.duelLoss", "until image lossbg.png"});
    EXPECT_EQ(player().king.silver, 0);
    // Piece names the item, of which one is added; Credits are added to the points, while Times
    // replaces the count.
    EXPECT_EQ(player().treasure.count(3), items + 1);
    EXPECT_EQ(player().rank.arenaPoints, points + 4);
    EXPECT_EQ(duelStore(game()).getFightTimes(), 7);
}

TEST_F(BattleShow, TheDuelStoreKeepsWhatAReplyLeavesOut) {
    const Tables& tables = game().gSetting;
    DuelStore store;
    EXPECT_FALSE(store.isEnemyExist());
    store.setEnemyData(tables, JsonReader::parse(R"({"Times": 1, "DefendWinRate": 40, "OpponentList":
        [[[9, "甲", 12], [0, 8, 5], [[5, 2, 11, 0, 1, 1, [], [], [], [], [], 0, 0, 0, 0, 0]], 55]]})",
                                                 "first"));
    // Only the win rate is given here, so the number of fights and the opponents of the first
    // reply must stay.
    store.setEnemyData(tables, JsonReader::parse(R"({"DefendWinRate": 45})", "second"));
    store.decreaseTimes();
    // One fight was left, so the second call finds 0 and must not go below it.
    store.decreaseTimes();

    EXPECT_EQ(store.getFightTimes(), 0);
    EXPECT_EQ(store.getWinRate(), 45);
    const DuelOpponent& opponent = store.opponents().at(0);
    // The lineup is [0, 8, 5]: 0 is an empty slot and no minister with key 8 was sent, so the
    // leader is the one with key 5, whose row names minister 2 at level 11.
    EXPECT_EQ(opponent.leader(tables).value().name, tables.minister.at(2).name);
    EXPECT_EQ(opponent.leader(tables).value().level, 11);
    EXPECT_EQ(opponent.rival.bTitle_mAtt, MainAttributes{});
}

TEST(ConquestOutcome, CarriesOnTheEnemysTroopsAfterALossAndTheLineupsShareAfterAWin) {
    battle::FightInfo info;
    // Slots 1, 2 and 13 belong to the player's side, 8 and 9 to the enemy's. Negative troops stand
    // for a fighter struck down by more than it had left.
    for (const auto& [slot, troops] : {std::pair{1, 50}, {2, -20}, {13, 100}, {8, 30}, {9, -5}}) {
        battle::Fighter& fighter = info.fighters[slot].emplace();
        fighter.baseAttr[Attribute::Troops] = 100;
        fighter.attribute[Attribute::Troops] = troops;
    }
    const auto won = battle::conquestOutcome(info, battle::Result::Won);
    // Slot 13 is left out and -20 counts as 0: (50 + 0) / 200 = 0.25. Counting the reinforcement
    // would give 0.5.
    EXPECT_EQ(won.troopsRatio, 0.25);
    EXPECT_TRUE(won.hasFallen);
    const auto lost = battle::conquestOutcome(info, battle::Result::Lost);
    // The six places are slots 7 to 12. An empty slot gives 0, and here the -5 is kept as it is,
    // not raised to 0.
    EXPECT_EQ(lost.enemyTroops, (std::array<double, 6>{0, 30, -5, 0, 0, 0}));
}

TEST_F(BattleShow, TheSimpleEffectsCallBackAndLeaveNothingBehind) {
    using namespace fightEffectMod;
    EXPECT_EQ(Orientation_ToRowAndLine(12), (Cell{3, 1}));
    EXPECT_EQ(Orientation_ToRowAndLine(2), (Cell{2, 3}));

    Group& layer = *topLayer(game()).addGroup();
    const Effects effects{game(), layer};
    int ended = 0;
    // All effects start together on one layer. Two of them take a callback, hence the count of 2
    // at the end.
    effects.Show_SkillName_Effect(1, "彈劾", [&] { ++ended; });
    effects.VS_Effect([&] { ++ended; });
    effects.Show_Skill_Effect(7, 5);
    effects.Shadow_Effect(1, 1, 7);
    effects.HurtNum_Effect(7, "-12", Figures::Red);
    effects.Show_TextImg_Effect(7, Mark::Dodge);
    effects.Hit_And_Draw_Back(layer, 7);
    session.run("wait 3000");
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(layer.childCount(), 0);
    // The last effect moves the layer itself, which has to end where it began.
    EXPECT_EQ(layer.position(), Point{});
}

}  // namespace
}  // namespace palace::fightScene
