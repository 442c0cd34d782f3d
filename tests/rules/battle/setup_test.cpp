/*
 * Checks how setUpFight turns a player's state and an encounter into the fighters, consorts and
 * reinforcements of a fight. The tables are the real ones, so expected values are read from their
 * rows or computed by the same attribute functions instead of being written as numbers. The
 * player's lineup fills the slots from 1, the opponent's those from 7, and a place that yields no
 * fighter leaves its slot empty without moving the others up. The scripted generator settles the
 * one draw examined here, who opens.
 */
#include "rules/battle/setup.h"

#include "base/install_paths.h"
#include "rules/acquisition.h"
#include "rules/attributes.h"
#include "rules/battle/battle_tables.h"
#include "rules/battle/fight_fixture.h"

namespace palace::battle {
namespace {

class SetUpFight : public testing::Test {
protected:
    FightInfo setUp(const Encounter& encounter) { return setUpFight(tables, state, encounter, rolls); }

    const Tables tables = loadTables(defaultTablesDir());
    PlayerState state;
    Rolls rolls;
};

TEST_F(SetUpFight, ThePlayersSideComesFromTheLineupAndThePalaces) {
    const MinisterKey key{5};
    addUserMinister(tables, state, mainMinisterConfigId, key);
    state.userMinister.at(key).breakStarLevel = 1;
    // The expected skill is the first row of the table, which stands in for an id that finds no
    // row.
    state.userMinister.at(key).skill = 999;
    state.userMinister.at(key).openPositions = {1, 2, 3};
    // The fourth entry becomes slot 4. The second names a minister the player does not own, so
    // slot 2 stays empty just like slot 1.
    state.ministerBattleArray = {std::nullopt, MinisterKey{404}, std::nullopt, key};
    addUserBeauty(tables, state, mainBeautyConfigId, BeautyKey{8});
    state.userBeauty.at(BeautyKey{8}).breakStarLevel = 1;
    state.palaceList = {{.position = 1}, {.position = 2, .beauty = BeautyKey{8}}};

    const FightInfo info = setUp({});
    EXPECT_FALSE(info.fighters[1] || info.fighters[2]);
    EXPECT_EQ(info[4].attribute, getMinisterAllAtt(tables, state, key).att);
    EXPECT_EQ(info[4].skillInfo, &tables.ministerSkillNew.front());
    EXPECT_EQ(info[4].guanzhiNum, 3);
    // Pointers are compared, so the fighter must refer to the rows of these very tables and not to
    // copies.
    EXPECT_THAT(info[4].talents, testing::ElementsAre(&tables.mTalents.at(27), &tables.mTalents.at(25)));
    ASSERT_EQ(info.own.consorts.size(), 1U);
    EXPECT_EQ(info.own.consorts[0].starLevel, tables.beauty.at(mainBeautyConfigId).starLevel + 1);
}

TEST_F(SetUpFight, AnNpcGrowsByLevelAndMayStartWounded) {
    const NpcRow& row = tables.get<BattleTables>().ministerNPC.at(9);
    const FightInfo info = setUp({Mode::Conquest, NpcLineup{{{}, {.npcId = 9, .level = 11, .troops = 77}}}});
    EXPECT_FALSE(info.fighters[7]);
    EXPECT_EQ(info[8].troops(), 77);
    // Level 1 is the plain row, so level 11 adds ten times the growth. The 77 troops given lower
    // only the current count, not the full one.
    EXPECT_EQ(info[8].fullTroops(), row.att[Attribute::Troops] + 10 * row.attadd[Attribute::Troops]);
    EXPECT_EQ(info[8].talents.size(), row.talentId.size());
}

TEST_F(SetUpFight, ARivalsRowBecomesAFighterAndAUidWithoutARowIsPassedOver) {
    // The list 0, 9, 8 picks strategies by uid: 0 and 9 match no row, and 7 has a row but is not
    // listed, so only uid 8 counts, with id 2 at level 4.
    const auto row = JsonReader::parse(R"([71, 30, 12, 2, 6, 43, [1, 3, []], [0, 0], [0, 0, []],
        [0, 9, 8], [[7, 1, 1], [8, 2, 4]], 10, 20, 30, 1, 5, [2, 3, [[8, 4]], [[10, 6], [13, 25]]]])",
                                       "row");
    const Rival rival{.lineup = {MinisterKey{404}, MinisterKey{71}},
                      .reinforcements = {MinisterKey{404}, MinisterKey{71}},
                      .ministers = {readRivalMinisterRow(tables, row)},
                      .bTitle_mAtt = {0.5, 0, 0},
                      .scienceLv = {3}};
    const MinisterStatInput expected{.ministerid = 30,
                                     .lv = 12,
                                     .breakThroughLv = 2,
                                     .breakStarLevel = 1,
                                     .position = 43,
                                     .equipment = {Goods{.id = 1, .level = 3}},
                                     .strategyList = {{.id = 2, .level = 4}},
                                     .fosterAddAtt = {10, 20, 30},
                                     .science = scienceEffect(tables, {3}).attributes,
                                     .bTitle_mAtt = {0.5, 0, 0}};

    const FightInfo info = setUp({Mode::Arena, rival});
    EXPECT_FALSE(info.fighters[7]);
    EXPECT_EQ(info[8].attribute, getMinisterAllAtt(tables, expected).att);
    EXPECT_EQ(info[8].skillInfo->id, 6);
    EXPECT_EQ(info[8].guanzhiNum, 5);
    EXPECT_THAT(info[8].gemEffectValue, testing::FieldsAre(4, ByStatus{0, 6, 0, 0}, 25));
    ASSERT_EQ(info.enemy.reinforcements.size(), 1U);
    // The reinforcement keeps the rounds of its second place, although it is the only one that
    // remains.
    EXPECT_EQ(info.enemy.reinforcements[0].rounds, tables.get<BattleTables>().reinforcements.at(2).round);
}

TEST_F(SetUpFight, OnlyTheArenaDrawsWhoOpens) {
    // A draw of 50 lets the player open and 51 the rival. The duel must leave the 100 undrawn,
    // since it would otherwise give the opening to the enemy.
    rolls.script = {50, 51, 100};
    EXPECT_EQ(setUp({Mode::Arena, Rival{}}).openingSide, Side::Own);
    EXPECT_EQ(setUp({Mode::Arena, Rival{}}).openingSide, Side::Enemy);
    EXPECT_EQ(setUp({Mode::InLawDuel, Rival{}}).openingSide, Side::Own);
}

}  // namespace
}  // namespace palace::battle
