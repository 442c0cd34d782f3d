/*
 * Checks the worship reward from its draw, through the test of whether a claimed gain is possible,
 * to its booking, and also the reading of its table and the count of battles won. A gain is a levy
 * within the king level's range times a drawn multiplier, with a stamina amount drawn beside it.
 * DrawScript fixes the picks and records the size of each range, so the order of the draws can be
 * checked as well.
 */
#include "rules/rank/worship.h"

#include <gtest/gtest.h>

#include "../scripted_random.h"
#include "../small_tables.h"
#include "base/json_reader.h"
#include "rules/campaign/campaign_tables.h"
#include "rules/rank/rank_tables.h"

namespace palace {
namespace {

/// Levies of 100 to 200 silver at every level, and the two lists given.
Tables worshipTables(std::vector<double> money, std::vector<int> stamina) {
    Tables tables = smallTables();
    // The rows are copied out, changed and assigned back as a whole, which leaves the other
    // columns of each king level as they were.
    std::vector<KingLevelRow> levels = tables.kingLv.rows();
    for (KingLevelRow& level : levels) level.taxation = {100, 200};
    tables.kingLv = std::move(levels);
    tables.features.emplace<RankTables>(RankTables{{std::move(money), std::move(stamina)}});
    return tables;
}

TEST(Worship, DrawsTheLevyThenTheMultiplierThenTheStaminaAndDropsTheFraction) {
    const Tables tables = worshipTables({1, 1.5}, {3, 5});
    // A levy of 101, the second multiplier and the first stamina amount.
    DrawScript random{{2, 2, 1}};
    // The second value of 100 to 200 is 101, and 101 × 1.5 = 151.5 loses its fraction.
    EXPECT_EQ(drawWorship(tables, 1, random), (WorshipGain{151, 3}));
    // 100 to 200 inclusive are 101 values, followed by two multipliers and two stamina amounts.
    EXPECT_EQ(random.ranges, (std::vector<int>{101, 2, 2}));

    // Only the result is known here, not the draws behind it, so a gain is possible if some levy
    // and multiplier lead to it and its stamina is in the list.
    for (const auto& [gain, isPossible] :
         std::vector<std::pair<WorshipGain, bool>>{{{151, 3}, true},   // 101 × 1.5
                                                   {{150, 5}, true},   // 100 × 1.5, and also 150 × 1
                                                   {{300, 5}, true},   // 200 × 1.5
                                                   {{99, 3}, false},   // below the least levy
                                                   {{301, 3}, false},  // above the most
                                                   {{151, 4}, false},  // no such stamina
                                                   {{-1, 3}, false}}) {
        EXPECT_EQ(isWorshipGain(tables, 1, gain), isPossible) << gain.silver << ' ' << gain.power;
    }
}

TEST(Worship, OneMultiplierAndOneStaminaAmountBoundTheGain) {
    const Tables tables = worshipTables({1.5}, {5});
    // The picks 1, 51 and 101 are levies of 100, 150 and 200, the two ends and the middle. The
    // script holds just this one pick; further draws get the first value of their range.
    for (int levy = 1; levy <= 101; levy += 50) {
        DrawScript random{{levy}};
        const WorshipGain gain = drawWorship(tables, 2, random);
        EXPECT_GE(gain.silver, 150);
        EXPECT_LE(gain.silver, 300);
        EXPECT_EQ(gain.power, 5);
    }
}

TEST(Worship, RaisesStaminaBeyondItsCapAndSilverAlike) {
    PlayerState state;
    state.king.stamina = 100;
    state.king.silver = 1000;
    applyWorship(state, {151, 5});
    EXPECT_EQ(state.king.stamina, 105);
    EXPECT_EQ(state.king.silver, 1151);
}

// A draw needs at least one value to choose from, so an empty list is rejected on reading, before
// any draw could meet it.
TEST(Worship, ATableWithAnEmptyListIsRefused) {
    for (const char* file : {R"({"worshipWeight": {"moneyWeight": [], "tiliWeight": [5]}})",
                             R"({"worshipWeight": {"moneyWeight": [1.5], "tiliWeight": []}})"}) {
        EXPECT_THROW(readRankTables(JsonReader::parse(file, "rank.json")), JsonError) << file;
    }
    const RankTables read =
        readRankTables(JsonReader::parse(R"({"worshipWeight": {"moneyWeight": [1.5], "tiliWeight": [5]}})", "rank"));
    EXPECT_EQ(read.worshipWeight.moneyWeight, std::vector<double>{1.5});
}

TEST(Battles, CountTheStrongholdsOfTheChaptersBehindAndOfTheOneUnderWay) {
    Tables tables = smallTables();
    campaign::CampaignTables campaign;
    std::vector<campaign::ChapterRow> chapters(2);
    chapters[0].stronghold = std::vector<campaign::StrongholdRow>(3);
    chapters[1].stronghold = std::vector<campaign::StrongholdRow>(4);
    campaign.script = std::move(chapters);
    tables.features.emplace<campaign::CampaignTables>(std::move(campaign));
    PlayerState state;
    // A state without progress set counts as no battle won.
    EXPECT_EQ(battlesWon(tables, state), 0);
    state.script = CampaignProgress{.chapter = 1, .stronghold = 1};
    EXPECT_EQ(battlesWon(tables, state), 0);
    state.script = CampaignProgress{.chapter = 2, .stronghold = 3};
    // The 3 strongholds of the first chapter and the 2 before the third of the second; the one
    // under way does not count.
    EXPECT_EQ(battlesWon(tables, state), 5);
}

}  // namespace
}  // namespace palace
