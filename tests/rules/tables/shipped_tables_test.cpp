// What the game needs of its content beyond the shapes and references that the loader checks.

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "base/install_paths.h"
#include "rules/tables/tables.h"
#include "rules/tasks/task_tables.h"

namespace palace {
namespace {

// GoogleTest builds a new fixture for each test, so the shipped tables are loaded again every
// time, and a file that the loader refuses fails all of these tests.
class ShippedTables : public testing::Test {
protected:
    const Tables tables = loadTables(defaultTablesDir());
    // A reference into tables, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    const MinisterRow& heroine = tables.minister.at(mainMinisterConfigId);
};

TEST_F(ShippedTables, PositionalFieldsLandInTheirNames) {
    EXPECT_EQ(heroine.name, "蘇婉卿");
    EXPECT_EQ(tables.beauty.at(mainBeautyConfigId).name, heroine.name);
    // The file lists these values by position, without names. A column added or dropped would move
    // a number into the neighbouring field, which this comparison notices.
    EXPECT_EQ(heroine.att, (Attributes{{451.2, 336, 1820}}));
    EXPECT_EQ(heroine.attadd[Attribute::Defence], 17.22);
    // Written as [2, 5, 25] in the file: slot, stars needed, talent id.
    EXPECT_EQ(heroine.talents.at(2).slot, 2);
    EXPECT_EQ(heroine.talents.at(2).starNeeded, 5);
    EXPECT_EQ(heroine.talents.at(2).talentId, 25);
    EXPECT_EQ(tables.tiliCost.atOrLast(31), 900);
}

TEST_F(ShippedTables, ANewPlayerCanFollowTheGuide) {
    // The command that the first level leaves once the heroine has taken her share. It must cover
    // a minister of star 4 and one of the highest star together.
    const int besideHeroine = tables.kingLv.front().command - tables.ministerStar.at(heroine.starLevel).command;
    EXPECT_GE(besideHeroine, tables.ministerStar.at(4).command + tables.ministerStar.at(highestStar).command);

    const double sum =
        heroine.att[Attribute::Attack] + heroine.att[Attribute::Defence] + heroine.att[Attribute::Troops];
    // Some office of level 2 must suit her kind and ask no more than the sum of her three
    // attributes, 451.2 + 336 + 1820 = 2607.2, with none of the three single requirements set.
    EXPECT_TRUE(std::ranges::any_of(tables.ministerOfficer, [&](const OfficeRow& office) {
        return office.level == 2 && office.typeId == heroine.typeId && office.reachAtt <= sum &&
               office.reachGong + office.reachFang + office.reachXie == 0;
    }));

    // A maxNum of 0 means that the rank has no limit on its holders.
    EXPECT_EQ(tables.concubineTitles.at(2).maxNum, 0);
    EXPECT_EQ(tables.concubineSeatAdd.at(2).kingLv, 1);
}

TEST_F(ShippedTables, TheHaremKeepsItsRanksAndPalacesAsPlayersKnowThem) {
    // The first seven palaces open by level and silver, the last three by VIP.
    ASSERT_EQ(tables.concubineSeatAdd.size(), 10);
    // Compares two truths, so it fails both for a palace up to 7 that asks for VIP and for a later
    // one that does not.
    for (int site = 1; site <= 10; ++site) EXPECT_EQ(tables.concubineSeatAdd.at(site).vip == 0, site <= 7) << site;

    // Only the three highest ranks are limited, each to a few holders.
    for (int rank = 1; rank <= 6; ++rank) EXPECT_EQ(tables.concubineTitles.at(rank).maxNum, 0) << rank;
    for (const int rank : {7, 8, 9}) {
        const int holders = tables.concubineTitles.at(rank).maxNum;
        EXPECT_TRUE(holders >= 1 && holders <= 3) << rank;
    }

    // Starts at 2, so the lowest rank may go without a skill. From there on a skill of 0 fails,
    // and so does an id without a row in beautySkill.
    for (int rank = 2; rank <= 9; ++rank) {
        const int skill = tables.concubineTitles.at(rank).skill;
        EXPECT_TRUE(skill != 0 && tables.beautySkill.contains(skill)) << rank;
    }
}

TEST_F(ShippedTables, EveryDailyTaskThatTheRealmKnowsHasATitle) {
    const Table<TaskTypeRow>& daily = tables.get<TaskTables>().dailyTask;
    EXPECT_EQ(daily.size(), 17);
    for (const TaskTypeRow& row : daily) EXPECT_FALSE(row.name.empty());
}

TEST_F(ShippedTables, NoTwoCardsOfAKindShareAName) {
    // The column comes as a pointer to member, because treasure keeps its name in title. insert
    // reports false for a name already seen, and the failure prints that name.
    const auto expectDistinct = [](const auto& table, auto name) {
        std::set<std::string> seen;
        for (const auto& row : table) EXPECT_TRUE(seen.insert(row.*name).second) << row.*name;
    };
    expectDistinct(tables.minister, &MinisterRow::name);
    expectDistinct(tables.beauty, &BeautyRow::name);
    expectDistinct(tables.goods, &GoodsRow::name);
    expectDistinct(tables.treasure, &TreasureRow::title);
    expectDistinct(tables.strategy, &StrategyRow::name);
}

TEST_F(ShippedTables, NoHealOrBuffAimsAtTheFacingSide) {
    // The two rules listed here pick a target on the enemy's side. An attack may use any rule; a
    // skill of another type fails with either of these two.
    const auto expectWellAimed = [](const SkillRow& skill) {
        const bool facesEnemy =
            skill.targetSelect == TargetRule::FacingColumn || skill.targetSelect == TargetRule::CommonTarget;
        EXPECT_TRUE(skill.skillType == SkillType::Attack || !facesEnemy) << skill.name;
    };
    std::ranges::for_each(tables.ministerSkillNew, expectWellAimed);
    std::ranges::for_each(tables.beautySkill, expectWellAimed);
}

}  // namespace
}  // namespace palace
