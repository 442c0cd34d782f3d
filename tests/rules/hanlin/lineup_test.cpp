/*
 * Checks how a selection of ministers is merged into an ordered lineup, when a card is locked,
 * which talents a star count gives and how gear changes hands. The lineup cases are plain values,
 * while the others run on the installed tables and a king of level 1, both set up anew for each
 * test.
 */
#include "rules/hanlin/lineup.h"

#include <gtest/gtest.h>

#include "base/install_paths.h"
#include "rules/hanlin/gear.h"
#include "rules/hanlin/talents.h"

namespace palace {
namespace {

constexpr MinisterKey a{1}, b{2}, c{3}, d{4}, e{5}, f{6}, g{7};
constexpr LineupSlot none;

TEST(Lineup, StayersKeepTheirSlotsAndNewcomersFillTheGapsInOrder) {
    struct Case {
        Lineup before;
        Selection selection;
        Lineup after;
    };
    const std::vector<Case> cases{
        {{a, b, none, c}, {a, c, d, e}, {a, d, e, c}},
        {{a, b, c, d, e, f}, {a, c, d, e, f, g}, {a, g, c, d, e, f}},
        {{a, b, c, d, e, f}, {e}, {none, none, none, none, e}},
        {{none, none, a}, {g, a, b}, {g, b, a}},
        {{a, none, b}, {b, a}, {a, none, b}},
    };
    // In the first case b leaves slot 2, so d goes there and e takes slot 3, while a and c stay
    // put. In the third, no newcomer fills the slots before e, so they remain empty.
    for (const Case& each : cases) EXPECT_EQ(mergeLineup(each.before, each.selection), each.after);
}

class MinisterRules : public testing::Test {
protected:
    MinisterRules() { state.king.level = 1; }

    void own(MinisterKey key, int id, int breakStarLevel = 0) {
        state.userMinister[key] = {
            .id = id, .starLevel = tables.minister.at(id).starLevel, .breakStarLevel = breakStarLevel};
    }

    const Tables tables = loadTables(defaultTablesDir());
    PlayerState state;
};

TEST_F(MinisterRules, DoublesAndTheCommandCapLockACard) {
    // The cap of level 1 is 40.
    own(a, 1);     // command 12
    own(b, 9);     // 16
    own(c, 3);     // 12
    own(d, 3, 1);  // the same man with a fifth star: 16
    // 12 + 16 + 12 = 40 just reaches the cap, which does not lock.
    EXPECT_FALSE(isCardLock(tables, state, {a, b}, c));
    EXPECT_TRUE(isCardLock(tables, state, {a, b}, d));
    EXPECT_FALSE(isCardLock(tables, state, {a}, d));
    // 12 + 16 = 28 is below the cap, so it is the shared id 3 that locks d.
    EXPECT_TRUE(isCardLock(tables, state, {c}, d));
    // d is itself selected, so it is not locked although the three add up to 44.
    EXPECT_FALSE(isCardLock(tables, state, {a, b, d}, d));
}

TEST_F(MinisterRules, TalentsGrowWithTheStars) {
    constexpr int threeStars = 29;
    constexpr int twoStars = 47;
    using Talents = std::map<int, int>;
    EXPECT_EQ(getMinisterTalent(tables, threeStars, 2), Talents{});
    EXPECT_EQ(getMinisterTalent(tables, threeStars, 3), (Talents{{1, 1}}));
    // The fourth star replaces talent 1 with talent 2 under the same key.
    EXPECT_EQ(getMinisterTalent(tables, threeStars, 4), (Talents{{1, 2}}));
    EXPECT_EQ(getMinisterTalent(tables, threeStars, 5), (Talents{{1, 2}, {2, 42}}));
    EXPECT_EQ(getMinisterTalent(tables, twoStars, 3), Talents{});

    EXPECT_EQ(shownTalent(tables, threeStars, 0), &tables.mTalents.at(1));
    EXPECT_EQ(shownTalent(tables, threeStars, 1), &tables.mTalents.at(2));
    EXPECT_EQ(shownTalent(tables, twoStars, 2), nullptr);
}

TEST_F(MinisterRules, GearMovesPastAWearerOrAPieceThatIsGone) {
    constexpr GoodsKey sword{20};
    own(a, 1);
    // Neither piece 99 nor minister g exists, so a lookup that inserts on a miss would show up in
    // the checks of size and bag below.
    state.userMinister.at(a).goodsOfKind(1) = GoodsKey{99};
    state.goods.ofKind(1)[sword] = {.id = 1, .wearer = g};

    putOnGoods(state, a, 1, sword);

    EXPECT_EQ(state.userMinister.size(), 1U);
    EXPECT_EQ(state.userMinister.at(a).goodsOfKind(1), sword);
    EXPECT_EQ(state.goods.ofKind(1), (GoodsBags::Bag{{sword, {.id = 1, .wearer = a}}}));
}

}  // namespace
}  // namespace palace
