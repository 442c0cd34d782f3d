/*
 * Pins down the small queries that read a player's state or the tables and change neither, with
 * each test setting up just the fields its query looks at. The cases sit on ties and boundaries,
 * where a changed comparison would show first.
 */
#include "rules/lookups.h"

#include <gmock/gmock.h>

#include "rules/small_tables.h"

namespace palace {
namespace {

using LookupsTest = RulesTest;

TEST_F(LookupsTest, ASeatsRankSkipsEmptyPalaces) {
    state.palaceList = {{.position = 1, .beauty = BeautyKey{1}},
                        {.position = 2},
                        {.position = 3, .beauty = BeautyKey{2}},
                        {.position = 4, .beauty = BeautyKey{3}}};
    EXPECT_EQ(getSeatIndex(state, 3), 2);
    EXPECT_EQ(getSeatIndex(state, 2), 3);
    EXPECT_EQ(concubineCount(state), 3);
}

// Worn gems come first, by level: 6, then 5 and 3, which tie at level 1 and are split by the extra
// attribute. Among the unworn, 1 and 2 tie at level 5 and keep key order although 2 has the extra.
TEST_F(LookupsTest, ExtraAttributesOrderWornGemsOnly) {
    const MinisterKey wearer{1};
    const std::vector<GemEffect> extra(1);
    std::vector<std::int64_t> order;
    for (const auto& [key, gem] : sortGem({{GemKey{1}, {.level = 5}},
                                           {GemKey{2}, {.level = 5, .additiveAtt = extra}},
                                           {GemKey{3}, {.level = 1, .wearer = wearer}},
                                           {GemKey{4}, {.level = 9}},
                                           {GemKey{5}, {.level = 1, .additiveAtt = extra, .wearer = wearer}},
                                           {GemKey{6}, {.level = 2, .wearer = wearer}}})) {
        order.push_back(key.value);
    }
    EXPECT_THAT(order, testing::ElementsAre(6, 5, 3, 4, 1, 2));
}

TEST_F(LookupsTest, TheStrongestMinisterGoesByStarsThenLevelThenSlot) {
    EXPECT_FALSE(getPalyerMaxLvMinisterId(state));
    // This reference is still written through after the second minister is added, so that
    // insertion must leave it valid.
    Minister& first = ownMinister(threeStars);
    Minister& second = ownMinister(fourStars);
    state.ministerBattleArray = {std::nullopt, MinisterKey{threeStars}, MinisterKey{fourStars}};
    first.lv = 3;
    EXPECT_EQ(getPalyerMaxLvMinisterId(state), MinisterKey{fourStars});
    first.breakStarLevel = 1;
    // The broken star lifts the first to four stars, and the breakthrough levels count as levels:
    // 1 + 2 ties with 3, so the earlier slot wins. At level 2 the second has 4 and wins.
    second.breakThroughLv = 2;
    EXPECT_EQ(getPalyerMaxLvMinisterId(state), MinisterKey{threeStars});
    second.lv = 2;
    EXPECT_EQ(getPalyerMaxLvMinisterId(state), MinisterKey{fourStars});
    EXPECT_EQ(getMinisterHighStartCount(state), 1);
}

TEST_F(LookupsTest, TheBigBlessingWinsWhileItLasts) {
    state.blessingBuff = {.buff_small = {true, 200}, .buff_big = {true, 100}};
    EXPECT_EQ(checkBlessingBuffFunc(state, 99), BlessingKind::Big);
    // The end time itself no longer counts as running.
    EXPECT_EQ(checkBlessingBuffFunc(state, 100), BlessingKind::Small);
    state.blessingBuff.buff_small.bought = false;
    EXPECT_EQ(checkBlessingBuffFunc(state, 100), BlessingKind::None);
}

TEST_F(LookupsTest, ClearedStrongholdsStopAtTheLastChapter) {
    const StrongholdsByChapter chapters{4, 6};
    EXPECT_EQ(getGuangkaCount(chapters, {1, 1}), 0);
    EXPECT_EQ(getGuangkaCount(chapters, {2, 3}), 6);
    // Chapter 3 lies past the table, so the count stops at 4 + 6 = 10 and the stronghold number is
    // ignored.
    EXPECT_EQ(getGuangkaCount(chapters, {3, 5}), 10);
    EXPECT_EQ(getGuangkaCount({chapters, chapters}, 2, {2, 3}), 16);
}

TEST_F(LookupsTest, ChildrenAreFlooredOneByOne) {
    // At 1.5 for each level after the first, 30 becomes 34.5 and is floored to 34. Two children of
    // 11.5 give 11 + 11 = 22, where flooring their sum would give 23.
    EXPECT_EQ(getPrinceAtt(tables, {.att = 30}, 4), 34);
    EXPECT_EQ(getTuChunAttribution(tables, {{.lv = 2}, {.lv = 2}}), 22);
}

}  // namespace
}  // namespace palace
