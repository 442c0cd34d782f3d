/*
 * Checks upgrading, dismantling and enchanting gear, the order of the bag and the moving of gems
 * between ministers. The fixture builds tables with one piece of gear and very short price lists,
 * so that the ends of the lists are reached within a few levels. Gear functions get a piece by
 * value and return a plan, a preview or a price, while putOnGem changes the state and has to keep
 * ministers and gems in agreement.
 */
#include <gmock/gmock.h>

#include "rules/hanlin/gear.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"
#include "rules/treasury/bag.h"
#include "rules/treasury/equipment.h"
#include "rules/treasury/gem_choice.h"

namespace palace {
namespace {

using testing::ElementsAre;

class TreasuryRules : public testing::Test {
protected:
    TreasuryRules() {
        tables.goods = {GoodsRow{.id = 1, .star = 1}};
        // The emperor's level sets the cap for gear: 3 at level 1 and 9 at level 2. The second
        // lies above the four upgrade rows, so there the table's end is the limit.
        tables.kingLv = {KingLevelRow{.goodslvmax = 3}, KingLevelRow{.goodslvmax = 9}};
        tables.enchanting_sType = {EnchantEffectRow{.addValue = {3, 6}}};
        tables.features.emplace<TreasuryTables>(TreasuryTables{
            .goodsUpgrade = {{GoodsUpgradeRow{10, 1}},
                             {GoodsUpgradeRow{20, 2}},
                             {GoodsUpgradeRow{30, 3}},
                             {GoodsUpgradeRow{40, 4}}},
            .enchanting_costItemID = {{MaterialPair{7, 8}}},
            .enchanting_costItemNum = {{MaterialPair{1, 0}, MaterialPair{2, 5}}},
            .goodsFusion = {{2, Recipe{}}},
        });
    }

    Tables tables;
    PlayerState state;
};

TEST_F(TreasuryRules, OneTapStopsAtTheSilverTheEmperorsCapOrTheTopLevel) {
    struct Case {
        int kingLevel;
        Amount held;
        int level;
        Amount price;
    };
    // Steps from level 1 cost 10, 20 and 30. With 29 silver the first step fits but not the
    // second, so the plan stops at level 2 for 10; with 30 it reaches level 3. Ample silver stops
    // at the cap of 3 under emperor level 1, and at the fourth row, for 60 in all, under level 2.
    for (const Case each : {Case{2, 9, 1, 0}, {2, 29, 2, 10}, {2, 30, 3, 30}, {1, 999, 3, 30}, {2, 999, 4, 60}}) {
        state.king.level = each.kingLevel;
        state.king.silver = each.held;
        const OneTapPlan plan = calOnekeyIntensifyFunc(tables, state, {.id = 1});
        EXPECT_EQ(plan.level, each.level) << each.held;
        EXPECT_EQ(plan.silver, each.price) << each.held;
    }
    // Level 7 is past the four rows, so the last one counts and yields 4.
    EXPECT_EQ(decompositionYield(tables, {.id = 1, .level = 7}), 4);
}

TEST_F(TreasuryRules, EnchantmentsStepUpAtEveryTenthLevelAndStopAtTheCap) {
    const auto after = [&](Sagecraft craft) { return enchantPreview(tables, {.id = 1, .sagecraft = craft}); };
    EXPECT_EQ(after({}), (Sagecraft{1, 1}));
    // The first number is the level and the second grows by 1 with it, plus 10 more at each tenth
    // level: 9 becomes 20, and 29 becomes 40. The last number moves from 3 to 6, the next entry of
    // addValue, when level 20 is reached.
    EXPECT_EQ(after({9, 9}), (Sagecraft{10, 20}));
    EXPECT_EQ(after({10, 20, 1, 2, 3}), (Sagecraft{11, 21, 1, 2, 3}));
    EXPECT_EQ(after({19, 29, 1, 2, 3}), (Sagecraft{20, 40, 1, 2, 6}));
    // Level 20 is the cap here, so the preview equals what went in.
    EXPECT_EQ(after({20, 40, 1, 2, 6}), (Sagecraft{20, 40, 1, 2, 6}));

    const auto costAt = [&](int level) { return enchantCost(tables, {.id = 1, .sagecraft = {level}}).front().count; };
    // Prices change with every ten levels. Level 20 would need a third pair, and the last one is
    // used instead.
    EXPECT_THAT((std::array{costAt(9), costAt(10), costAt(20)}), ElementsAre(1, 2, 2));
}

TEST_F(TreasuryRules, TheBagListsGiftsThenUsableItemsDownThenTheRestUp) {
    tables.treasure = {TreasureRow{.id = 1, .typeId = ItemKind::Seed}, TreasureRow{.id = 2},
                       TreasureRow{.id = 3, .typeId = ItemKind::Currency}, TreasureRow{.id = 4}};
    // Id 99 has no row in the treasure table and must not show up in the bag. The same goes for
    // gift 5, whose count is 0.
    for (const int id : {1, 2, 3, 4, 99}) state.treasure.add(id, 1);
    state.dynamicGift = {{5, {.count = 0}}, {6, {.count = 1}}};
    EXPECT_THAT(bagEntries(tables, state),
                ElementsAre(PropEntry{6, true}, PropEntry{3}, PropEntry{2}, PropEntry{1}, PropEntry{4}));
}

TEST_F(TreasuryRules, AMinisterMayTakeAFittingGemFromAnother) {
    const MinisterKey taker{1};
    const MinisterKey giver{2};
    tables.minister = {MinisterRow{.id = 1, .typeId = MinisterKind::Military}};
    state.userMinister = {{taker, {.id = 1, .gem = GemKey{5}}}, {giver, {.id = 1, .gem = GemKey{3}}}};
    state.gem = {{GemKey{1}, {.kind = 1}},
                 {GemKey{2}, {.kind = 2}},
                 {GemKey{3}, {.kind = 3, .wearer = giver}},
                 {GemKey{4}, {.kind = 4}},
                 {GemKey{5}, {.kind = 2, .wearer = taker}}};
    // Kinds 2 and 3 fit a military minister. Gem 5 is of kind 2 but already worn by the taker, so
    // it is not offered, while gem 3 is offered although the giver wears it.
    EXPECT_THAT(wearableGems(tables, state, taker), ElementsAre(GemKey{3}, GemKey{2}));

    putOnGem(state, taker, GemKey{3});
    // The link is stored twice, as the minister's gem and as the gem's wearer. One move therefore
    // touches four places: the taker and gem 3 now point at each other, the giver has no gem, and
    // the replaced gem 5 has no wearer.
    EXPECT_EQ(state.userMinister.at(taker).gem, GemKey{3});
    EXPECT_EQ(state.gem.at(GemKey{3}).wearer, taker);
    EXPECT_FALSE(state.userMinister.at(giver).gem);
    EXPECT_FALSE(state.gem.at(GemKey{5}).wearer);
}

}  // namespace
}  // namespace palace
