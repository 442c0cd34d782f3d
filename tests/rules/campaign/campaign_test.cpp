/*
 * Checks the campaign's progress, fight counters and drops on a small made-up table, then the
 * difficulty of the real campaign by playing it. Normal progress is one pair of chapter and next
 * stronghold, while the elite mode keeps the next stronghold of each chapter in a list. The
 * progress functions read both from the player's state, and nextProgress returns the new values
 * without storing them. The difficulty tests build a lineup, fight each stronghold twenty times
 * with one seeded generator and compare the wins with wide bounds.
 */
#include <gmock/gmock.h>

#include "base/install_paths.h"
#include "rules/acquisition.h"
#include "rules/battle/battle.h"
#include "rules/campaign/drops.h"
#include "rules/campaign/progress.h"
#include "rules/tables/tables.h"

namespace palace::campaign {
namespace {

/// Two chapters of three strongholds, which need the levels 10, 20 and 30. The second stronghold allows two fights.
CampaignTables twoChapters() {
    // Both chapters and both modes share these rows, so every second stronghold points at counter
    // 0 and the modes can only be told apart by having counters of their own.
    const ChapterRow chapter{
        .stronghold = {{.kingLv = 10}, {.kingLv = 20, .count = 2, .fireTimesIndex = 0}, {.kingLv = 30}}};
    return {.script = {chapter, chapter}, .scriptJY = {chapter, chapter}};
}

class Campaign : public testing::Test {
protected:
    const CampaignTables tables = twoChapters();
    PlayerState state;
};

TEST_F(Campaign, AListShowsTheStrongholdsUpToTheFrontierAndOneLocked) {
    const struct {
        Mode mode;
        int next;
        int level;
        VisibleStrongholds expected;
    } cases[] = {
        {Mode::Normal, 1, 10, {2, true, 1}}, {Mode::Normal, 2, 19, {2, true}}, {Mode::Normal, 3, 30, {3, false, 3}},
        {Mode::Elite, 2, 10, {3, true, 2}},  {Mode::Elite, 3, 19, {3, true}},  {Mode::Elite, 1, 9, {1, true}},
        {Mode::Elite, 4, 30, {3, false}},    {Mode::Elite, 4, 10, {3, false}},
    };
    // The last number of the result is the frontier if it can be entered, and is left out if the
    // level is too low or all three are won, as with a next of 4. Level 10 is enough for the
    // second elite stronghold, while 19 is too low for the second normal one.
    for (const auto& [mode, next, level, expected] : cases) {
        state.script = {2, next};
        state.scriptJY = {1, next};
        state.king.level = level;
        EXPECT_EQ(visibleStrongholds(tables, state, mode, 2), expected) << next << " at level " << level;
        // Chapter 1 lies behind the normal frontier, so all its rows show at any level.
        EXPECT_EQ(visibleStrongholds(tables, state, Mode::Normal, 1), VisibleStrongholds{.rows = 3});
    }
}

TEST_F(Campaign, AChapterNeedsItsFirstLevelAndTheLastOneCanBeCleared) {
    state.script = {2, 1};
    state.king.level = 9;
    EXPECT_EQ(chapterStatus(tables, state, 2), ChapterStatus::Locked);
    state.king.level = 10;
    EXPECT_EQ(chapterStatus(tables, state, 2), ChapterStatus::Current);
    // Progress may point one chapter past the end of the table, which is how the last chapter
    // counts as cleared.
    state.script = {3, 1};
    EXPECT_EQ(chapterStatus(tables, state, 2), ChapterStatus::Cleared);
    EXPECT_EQ(openMapPages(tables, state), 1);
}

TEST_F(Campaign, OnlyAWinAtTheFrontierMovesIt) {
    using testing::FieldsAre;
    state.script = {2, 3};
    state.scriptJY = {2, 1};
    const auto after = [&](const Site& won) { return nextProgress(tables, state, won); };
    EXPECT_THAT(after({Mode::Normal, 1, 3}), FieldsAre(CampaignProgress{2, 3}, state.scriptJY, false, false));
    // Winning the third and last stronghold moves on to the first of the next chapter. The first
    // flag tells that progress moved, the second that the win finished the chapter.
    EXPECT_THAT(after({Mode::Normal, 2, 3}), FieldsAre(CampaignProgress{3, 1}, state.scriptJY, true, true));
    EXPECT_THAT(after({Mode::Elite, 1, 1}), FieldsAre(CampaignProgress{2, 3}, state.scriptJY, false, false));
    EXPECT_THAT(after({Mode::Elite, 1, 2}), FieldsAre(CampaignProgress{2, 3}, std::vector{3, 1}, true, false));
}

TEST_F(Campaign, MissingCountersStartAtNothingAndEachModeHasItsOwn) {
    const Site fort{Mode::Elite, 2, 2};
    // The fresh state has no counter yet, so counting must create it. The limit of two is reached
    // by the second fight, not the first.
    countFights(tables, state, fort, 1);
    EXPECT_FALSE(isAtLimit(tables, state, fort));
    countFights(tables, state, fort, 1);
    EXPECT_TRUE(isAtLimit(tables, state, fort));
    EXPECT_EQ(fightsToday(tables, state, {Mode::Normal, 2, 2}), 0);
    EXPECT_FALSE(isAtLimit(tables, state, {Mode::Elite, 2, 1}));
}

TEST(CampaignDrops, RollsWithinOneSecondDifferAndKeepToTheirChances) {
    const std::vector<Drop> drops{{AwardType::Item, 1, 0}, {AwardType::Item, 2, 100}, {AwardType::Item, 3, 30}};
    const auto random = makeRandom(1);
    DropRoller roller;
    std::map<int, int> dropped;
    for (int i = 0; i < 1000; ++i) {
        // Every roll is given the same second, 77. If the time alone decided, the third drop would
        // come 0 or 1000 times and not about 300.
        for (const AwardCard& card : roller.rollDrops(drops, *random, 77)) ++dropped[card.id];
    }
    EXPECT_EQ(dropped[1], 0);
    EXPECT_EQ(dropped[2], 1000);
    EXPECT_NEAR(dropped[3], 300, 50);
}

class CampaignCurve : public testing::Test {
protected:
    /// How many of twenty fights a lineup wins that has `size` unequipped ministers of three stars.
    int wins(const StrongholdRow& stronghold, std::size_t size, int level) {
        PlayerState state;
        std::size_t slot = 0;
        // Takes the first ministers of three stars in id order, so the lineup is the same on every
        // run.
        for (int id = 1; id <= tables.minister.size() && slot < size; ++id) {
            if (tables.minister.at(id).starLevel != 3) continue;
            addUserMinister(tables, state, id, MinisterKey{id});
            state.userMinister.at(MinisterKey{id}).lv = level;
            state.ministerBattleArray[slot++] = MinisterKey{id};
        }
        int won = 0;
        // Starts from 0 to 19000 make twenty fights. They differ because the generator runs on
        // from one to the next.
        for (Seconds start = 0; start < 20'000; start += 1000) {
            const battle::Encounter encounter{battle::Mode::Campaign, stronghold.ministerids};
            battle::Battle fight{tables, setUpFight(tables, state, encounter, *random), *random};
            won += runToEnd(fight, start) == battle::Result::Won;
        }
        return won;
    }

    const Tables tables = loadTables(defaultTablesDir());
    // Refers into tables and therefore has to be declared after it, as members are initialised in
    // order of declaration.
    const CampaignTables& campaign = tables.get<CampaignTables>();
    std::unique_ptr<Random> random = makeRandom(1);
};

TEST_F(CampaignCurve, TwoNewMinistersAlwaysTakeTheFirstStronghold) {
    EXPECT_EQ(wins(campaign.at({}), 2, 1), 20);
}

TEST_F(CampaignCurve, ALineupThatHasKeptUpWinsMostFightsAndOneThatHasNotIsStopped) {
    constexpr int firstHardChapter = 4;
    for (int chapter = 1; chapter <= campaign.script.size(); ++chapter) {
        const auto& strongholds = campaign.script.at(chapter).stronghold;
        // Two ministers in chapter 1, one more with each chapter, and six from chapter 5 on.
        const auto size = static_cast<std::size_t>(std::min(chapter + 1, 6));
        int won = 0;
        for (const StrongholdRow& row : strongholds) won += wins(row, size, tables.kingLv.at(row.kingLv).ministerlvmax);
        // More than 15 wins of 20 on average over the chapter, so one hard stronghold can be made
        // up for by easier ones.
        EXPECT_GT(won, strongholds.size() * 15) << "chapter " << chapter;
        if (chapter < firstHardChapter) continue;
        // From the fourth chapter on, ministers at half the king's level that the last stronghold
        // asks for may win at most two of twenty.
        EXPECT_LT(wins(strongholds.back(), size, strongholds.back().kingLv / 2), 3) << "chapter " << chapter;
    }
}

}  // namespace
}  // namespace palace::campaign
