/*
 * Checks how cards, equipment and the king grow: new cards, duplicates, experience, births and
 * strategy draws. The tests work on the tables and player state of the shared fixture, and own a
 * card before giving it a duplicate or experience. A duplicate is worked out first and then stored
 * as a separate step. Where chance is involved, a scripted source replaces the random one, so both
 * the results and the order of the draws can be checked.
 */
#include <deque>

#include <gmock/gmock.h>

#include "rules/acquisition.h"
#include "rules/birth.h"
#include "rules/duplicates.h"
#include "rules/levelling.h"
#include "rules/small_tables.h"
#include "rules/strategy_draw.h"

namespace palace {
namespace {

using testing::ElementsAre;
using GrowthTest = RulesTest;

/// Answers each draw with the n-th value of its range, from 1.
class ScriptedRandom : public Random {
public:
    // The picks must be listed in the exact order in which the code under test draws them.
    explicit ScriptedRandom(std::deque<int> picks) : picks_(std::move(picks)) {}

    // Seeds are recorded and have no effect on the values, so a test can check them separately.
    void seed(std::uint64_t value) override { seeds.push_back(value); }
    int between(int low, int high) override {
        // A pick counts from 1 within the range: pick 3 of 12 to 22 is 14. When the script runs
        // out, `at` throws, so one draw too many fails the test.
        const int value = low + picks_.at(0) - 1;
        picks_.pop_front();
        // Catches a pick beyond the range, which a real source could never return.
        EXPECT_LE(value, high);
        return value;
    }
    double fraction() override { return 0; }

    std::vector<std::uint64_t> seeds;

private:
    std::deque<int> picks_;
};

/// Level, experience and break-through level.
using Progress = std::tuple<int, Amount, int>;

struct DuplicateCase {
    int configId;
    Progress before;
    Progress after;
    int pills;
};

// The tuple holds references, so assigning to it writes the three fields of the card itself, and
// comparing it reads them.
auto progressOf(auto& card) {
    return std::tie(card.lv, card.experience, card.breakThroughLv);
}

TEST_F(GrowthTest, ANewCardStartsFromItsRowAndIsCounted) {
    state.fosterMax = 9;
    // One card is in the gallery already, so the test also shows that owning it does not list it
    // twice.
    state.galleryDetail.ministers = {fiveStars};
    ownMinister(threeStars);
    EXPECT_EQ(ownMinister(fiveStars), (Minister{.id = fiveStars,
                                                .skill = 11,
                                                .att = tables.minister.at(fiveStars).att,
                                                .starLevel = 5,
                                                .position = 1,
                                                .openPositions = {1},
                                                .fosterTimes = 9}));
    EXPECT_EQ(ownBeauty(fourStars),
              (Beauty{.beautyid = fourStars, .name = "Lan", .starLevel = 4, .skill = 2, .att = 20}));
    // Id 99 has no row in the tables; the gallery, counters and card count below must not include
    // it.
    addUserMinister(tables, state, 99, MinisterKey{99});
    addUserBeauty(tables, state, 99, BeautyKey{99});

    EXPECT_EQ(state.galleryDetail, (Gallery{{fourStars}, {fiveStars, threeStars}}));
    EXPECT_EQ(state.achieveJudgeValue, (std::map<Counter, Amount>{{Counter::Ministers, 2},
                                                                  {Counter::FourStarMinisters, 1},
                                                                  {Counter::Beauties, 1},
                                                                  {Counter::FourStarBeauties, 1}}));
    EXPECT_EQ(state.userMinisterCount(), 2);
    EXPECT_EQ(state.canUsecount(), 1);
}

TEST_F(GrowthTest, GrantedEquipmentIsStoredEvenInAFullBag) {
    state.cost.VIPlv = 1;  // room for two
    EXPECT_TRUE(addUserGoods(tables, state, fourStars, 1, GoodsKey{1}));
    EXPECT_TRUE(addUserGoods(tables, state, fiveStars, 1, GoodsKey{2}));
    EXPECT_TRUE(isBagFull(tables, state, 1));
    // The bag is full by now, but a granted piece is stored all the same, so a caller that wants
    // the limit must ask isBagFull itself.
    EXPECT_TRUE(addUserGoods(tables, state, fourStars, 1, GoodsKey{3}));
    EXPECT_TRUE(addUserGoods(tables, state, threeStars, 2, GoodsKey{4}));
    EXPECT_FALSE(addUserGoods(tables, state, threeStars, 4, GoodsKey{6})) << "no such kind";

    EXPECT_EQ(state.goods.ofKind(1).size(), 3U);
    EXPECT_NE(state.goods.find(GoodsKey{3}), nullptr);
    EXPECT_EQ(state.counter(Counter::FourStarGoods), 2);
}

TEST_F(GrowthTest, FragmentsOfOneBeautyShareARow) {
    state.bFragment = {{5, 1}};
    // Beauty 5 goes from 1 to 1 + 3 = 4, and the two gains for beauty 7 are joined into a new row
    // of 6.
    EXPECT_EQ(getBFragment(state, {{7, 2}, {5, 3}, {7, 4}}), (std::vector<BeautyFragment>{{5, 4}, {7, 6}}));
}

// The cap is 4; levels 2 to 5 cost 10, 20, 30 and 40; a duplicate brings 35 or 45.
TEST_F(GrowthTest, ADuplicateMinister) {
    // A card that is not owned yet has no duplicate, and the result is empty.
    EXPECT_FALSE(getMinisterCards(tables, state, threeStars));
    // From level 1, 35 pays 10 and 20 and leaves 5 at level 3. At the cap experience stops at 40:
    // 29 + 45 is 34 too much and brings no pills, 30 + 45 is 35 too much and brings 4.
    // Break-through grows for the four-star card up to 3, and reaching or already having 3 brings
    // pills at any level.
    for (const DuplicateCase& c : std::vector<DuplicateCase>{
             {threeStars, {1, 0, 0}, {3, 5, 0}, 0},
             {fourStars, {1, 0, 0}, {3, 15, 1}, 0},
             {fourStars, {4, 29, 0}, {4, 40, 1}, 0},
             {fourStars, {4, 30, 0}, {4, 40, 1}, 4},
             {threeStars, {4, 40, 0}, {4, 40, 0}, 3},
             {fourStars, {1, 0, 2}, {3, 15, 3}, 4},
             {fourStars, {1, 0, 3}, {3, 15, 3}, 4},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        // The card is put back to the case's starting point, because the cases share the same two
        // cards.
        progressOf(ownMinister(c.configId)) = c.before;
        const MinisterDuplicate duplicate = getMinisterCards(tables, state, c.configId).value();
        EXPECT_EQ(progressOf(duplicate.after), c.after);
        EXPECT_EQ(duplicate.addExpPillNum, c.pills);
        EXPECT_EQ(duplicate.after.att[Attribute::Attack], duplicate.after.lv == 3 ? 121 : 131.5);
    }
}

TEST_F(GrowthTest, ADuplicateBeauty) {
    EXPECT_FALSE(getBeautyCards(tables, state, threeStars));
    // Unlike a minister, a beauty at the cap keeps no experience: 45 less 30 reaches level 4, and
    // the other 15 are dropped.
    for (const DuplicateCase& c : std::vector<DuplicateCase>{
             {threeStars, {1, 0, 0}, {3, 5, 0}, 0},
             {fourStars, {3, 0, 0}, {4, 0, 1}, 0},
             {threeStars, {4, 0, 0}, {4, 0, 0}, 3},
             {fourStars, {1, 0, 3}, {3, 15, 3}, 4},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        progressOf(ownBeauty(c.configId)) = c.before;
        const BeautyDuplicate duplicate = getBeautyCards(tables, state, c.configId).value();
        EXPECT_EQ(progressOf(duplicate.after), c.after);
        EXPECT_EQ(duplicate.addExpPillNum, c.pills);
        EXPECT_EQ(duplicate.after.att, duplicate.after.lv == 3 ? 25 : 27.5);
    }
}

TEST_F(GrowthTest, AStoredDuplicateBringsItsPillsAndSetsTheLevelCounter) {
    ownMinister(fourStars).breakThroughLv = 3;
    ownBeauty(threeStars).lv = 4;
    // Break-through is already 3, so the four-star card brings 4 pills besides its experience.
    storeDuplicate(tables, state, getMinisterCards(tables, state, fourStars).value());
    storeDuplicate(tables, state, getBeautyCards(tables, state, threeStars).value());

    EXPECT_EQ(state.userMinister.at(MinisterKey{fourStars}).lv, 3);
    EXPECT_EQ(state.treasure, (Treasure{{{item::ministerPill, 4}, {item::beautyPill, 3}}}));
    // The counters take the level that was reached, 3 and 4, and not the number of levels gained.
    EXPECT_EQ(state.counter(Counter::MinisterLevel), 3);
    EXPECT_EQ(state.counter(Counter::BeautyLevel), 4);
}

TEST_F(GrowthTest, InteractionsNeverBreakThrough) {
    ownBeauty(fourStars);
    // 30 pays exactly for levels 2 and 3; 999 stops at the cap with nothing kept. Break-through
    // stays 0 even though the card has four stars.
    for (const auto& [gained, expected] : {std::pair{30, Progress{3, 0, 0}}, {999, {4, 0, 0}}}) {
        const Beauty beauty = getNewBeautyInfo(tables, state, BeautyKey{fourStars}, gained);
        EXPECT_EQ(progressOf(beauty), expected);
    }
}

TEST_F(GrowthTest, TheKingKeepsAllExperienceAtTheTop) {
    EXPECT_EQ(kingUpgrade(tables, 1, 299), (LevelGain{0, 299}));
    EXPECT_EQ(kingUpgrade(tables, 1, 300), (LevelGain{1, 0}));
    // 300 and then 500 are paid for two levels; level 3 is the top, and the remaining 4200 is
    // kept.
    EXPECT_EQ(kingUpgrade(tables, 1, 5000), (LevelGain{2, 4200}));
    EXPECT_EQ(kingUpgrade(tables, 3, 5000), (LevelGain{0, 5000}));

    state.king = {.level = 1, .experience = 152};
    // 152 of 300 is 50.67, and the fraction is cut off.
    EXPECT_EQ(getKingExpPercent(tables, state), "50%");
    state.king = {.level = 3, .experience = 750};
    // The top level has no next cost, so 750 is measured against the last one, 500, and may pass
    // 100%.
    EXPECT_EQ(getKingExpPercent(tables, state), "150%");
}

TEST_F(GrowthTest, AMinisterAtAGivenMaximumHasAFullBar) {
    EXPECT_EQ(caclMinisterUpgrade(tables, {.lv = 1, .levelMax = 4, .experience = 35}), (LevelGain{2, 5}));
    // 61 pays 60 for three levels, but at the given maximum the remaining 1 is replaced by 30, the
    // cost of the last level, so the bar is full.
    EXPECT_EQ(caclMinisterUpgrade(tables, {.lv = 1, .levelMax = 4, .experience = 61}), (LevelGain{3, 30}));
}

TEST_F(GrowthTest, ABirthDrawsPortraitSexAndAptitudeInThatOrder) {
    // Rolls up to 60 give aptitude 1, from 61 to 90 aptitude 2, and 100 gives 3.
    for (const auto& [roll, aptitude] : {std::pair{60, 1}, {61, 2}, {90, 2}, {100, 3}}) {
        ScriptedRandom random{{5, 2, roll}};
        EXPECT_EQ(birthChildren(tables, random, {.mother = BeautyKey{8}, .serverNow = 500, .deviceClock = 77}),
                  (Child{.imgNum = 5,
                         .sex = Sex::Daughter,
                         .att = 11 * aptitude,
                         .birthTime = 500,
                         .motherId = BeautyKey{8},
                         .aptitude = aptitude}));
        // The device clock seeds the source, once for a birth, while the birth time is the
        // server's.
        EXPECT_THAT(random.seeds, ElementsAre(77));
    }
}

TEST_F(GrowthTest, AStrategyComesFromTheBandOfItsRoll) {
    // Two picks serve one strategy: the first rolls the band, the second chooses inside it. Roll
    // 69 is still in the first band, which starts at 1; 70 opens the second at 12, and 100 falls
    // in the third.
    ScriptedRandom random{{69, 11, 70, 1, 100, 11, 1, 3, 1, 11}};
    StrategyDraw draw{tables, random};
    constexpr Seconds clock = 1'700'123'450;
    EXPECT_EQ(draw.getStrategy(clock), 11);
    EXPECT_EQ(draw.getStrategy(clock), 12);
    EXPECT_EQ(draw.getStrategy(clock), 33);
    // The extra argument is an id to leave out: without 3 the band reads 1, 2, 4 and so on, so
    // pick 3 gives 4. Id 20 is outside the rolled band and changes nothing.
    EXPECT_EQ(draw.getStrategy(clock, 3), 4);
    EXPECT_EQ(draw.getStrategy(clock, 20), 11);
    // The clock is the same for all five draws, yet the seeds differ by 100000, so draws within
    // one second do not repeat. The clock's last six digits, 123450, read backwards are the 054321
    // in each seed.
    EXPECT_THAT(random.seeds, ElementsAre(254321, 354321, 454321, 554321, 654321));
}

TEST_F(GrowthTest, NewLevelsFillTheStrategySlotsThatTheyOpen) {
    ownMinister(threeStars).strategy[0] = StrategyKey{8};
    const Strategy held = state.strategy[StrategyKey{8}] = {.id = 1, .level = 3};
    // The script holds enough picks for one strategy only, so a draw for the slot that is already
    // filled would run it dry.
    ScriptedRandom random{{1, 6}};
    StrategyDraw draw{tables, random};
    EXPECT_THAT(draw.ministerUpgrade(state, MinisterKey{threeStars}, 1, 0), ElementsAre(held));
    // Level 2 opens a second slot, which is filled by the draw, while the held strategy stays in
    // the first.
    EXPECT_THAT(draw.ministerUpgrade(state, MinisterKey{threeStars}, 2, 0), ElementsAre(held, Strategy{.id = 6}));
}

}  // namespace
}  // namespace palace
