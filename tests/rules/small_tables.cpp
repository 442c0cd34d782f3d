/*
 * Builds a set of tables small enough to work out by hand, and gives the test fixture helpers that
 * put cards into the player's state. Four functions each fill their own part of the tables, so
 * their order does not matter. The expected numbers in many rule tests come from these rows, and
 * changing one here changes those results.
 */
#include "rules/small_tables.h"

#include "rules/acquisition.h"

namespace palace {
namespace {

/// A list of `count` rows, each set up by `fill(row, id)`.
template <class Row, class Fill>
std::vector<Row> rows(int count, Fill fill) {
    // The list has its full size before the first fill, so the references handed out stay valid.
    // Ids start at 1, as table ids do.
    std::vector<Row> list(static_cast<std::size_t>(count));
    int id = 0;
    for (Row& row : list) fill(row, ++id);
    return list;
}

void addMinisters(Tables& tables) {
    tables.minister = rows<MinisterRow>(3, [](MinisterRow& row, int id) {
        // Ids 1, 2 and 3 get 3, 4 and 5 stars.
        row.starLevel = id + 2;
        row.att = {{100, 50, 1000, 10, 5, 3, 2}};
        row.attadd = {{10.5, 5, 100, 0.5, 0, 0, 0}};
        row.xishu5 = 1.25;
        row.office = 1;
    });
    tables.ministerOfficer = rows<OfficeRow>(2, [](OfficeRow& row, int id) {
        row.level = id;
        row.skill = 10 + id;
        row.att = id == 1 ? Attributes{{100, 100, 100}} : Attributes{{120, 90, 100, 4.9}};
    });
    tables.ministerOfficerLevel = {{"", 1}, {"", 1.2}};
    tables.ministerStar = rows<MinisterStarRow>(5, [](MinisterStarRow& row, int star) { row.command = 10 * star; });
    // The same costs for each of the five stars. The n-th entry is the cost of reaching level n,
    // so level 3 takes 10 + 20.
    tables.ministerUpgrade = std::vector<Table<Amount>>(5, Table<Amount>{0, 10, 20, 30, 40, 50});
    // Indexed by stars: a copy of a three-star minister is worth 35 experience, which leaves 5 at
    // level 3.
    tables.getSameMinisterExp = {0, 0, 35, 45, 55};
    tables.breakThroughLvMax = 3;
}

void addHarem(Tables& tables) {
    tables.beauty = rows<BeautyRow>(3, [](BeautyRow& row, int id) {
        row.name = "Lan";
        row.starLevel = id + 2;
        row.att = 20;
        // Halves and quarters are exact in binary, so sums such as 20 + 3 × 2.5 can be compared
        // without a tolerance.
        row.attAdd = 2.5;
        row.skill = id;
    });
    tables.beautyUpgrade = {0, 10, 20, 30, 40, 50};
    tables.getSameBeautyExp = {0, 0, 35, 45, 55};
    tables.concubineTitles = rows<ConcubineTitleRow>(2, [](ConcubineTitleRow& row, int rank) {
        if (rank == 2) row.addAtt = {0.125, 0.25, 0};
    });
    // One row, so children of one star are the ones covered. Its last two numbers are the base of
    // 10 and the 1.5 added for each further level.
    tables.childrenAttType = {{{{60, 11, 0}, {30, 22, 0}, {10, 33, 0}}, {}, 10, 1.5}};
}

void addItems(Tables& tables) {
    tables.goods = rows<GoodsRow>(3, [](GoodsRow& row, int id) {
        row.star = id + 2;
        row.att = 20;
        row.attAdd = 2.75;
    });
    // Kept at 1 so that a single piece already fills the bag.
    tables.goodsMax = 1;
    tables.strategy = {{1, "", 1, {{1, 0, 0, 0, 2}}, {{0.25, 0, 0, 0, 1}}}};
    tables.strategyWeight = {0, 0, 70, 95};
    tables.strategyCount = {1, 3, 5};
    tables.gem_sType = std::vector<GemEffectRow>(8);
}

void addCourt(Tables& tables) {
    // Levels begin at 0, 300 and 800, and cap the cards at 4, 5 and 6.
    tables.kingLv = rows<KingLevelRow>(3, [](KingLevelRow& row, int level) {
        row.experience = 100 * (level * level - 1);
        row.ministerlvmax = 3 + level;
        row.command = 100 * level;
    });
    // The first row is VIP level 0 and adds nothing; the second adds one of each.
    tables.VIPmax = rows<VipRow>(2, [](VipRow& row, int number) { row.equip = row.prince = number - 1; });
}

}  // namespace

Tables smallTables() {
    Tables tables;
    addMinisters(tables);
    addHarem(tables);
    addItems(tables);
    addCourt(tables);
    return tables;
}

// Goes through the same acquisition rule as the game, and uses the config id as the key, so a test
// can find the card by the id it asked for. The result refers to the stored card, and writing to
// it changes the state.
Minister& RulesTest::ownMinister(int configId) {
    addUserMinister(tables, state, configId, MinisterKey{configId});
    return state.userMinister.at(MinisterKey{configId});
}

Beauty& RulesTest::ownBeauty(int configId) {
    addUserBeauty(tables, state, configId, BeautyKey{configId});
    return state.userBeauty.at(BeautyKey{configId});
}

}  // namespace palace
