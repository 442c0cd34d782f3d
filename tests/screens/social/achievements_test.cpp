/*
 * Checks a claim confirmed by the server when nothing is left to claim, and the length of the
 * achievement list after a row is opened and closed. The first test calls the claim directly and
 * compares the player's state before and after; the second works the list by drags and taps and
 * measures where its last title stands.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "rules/achievement.h"
#include "screens/social/achievements/achievement_actions.h"

// What a journey cannot bring about: the server's word on a claim that arrives when the row has nothing left to claim.
namespace palace::achievements {
namespace {

TEST(AchievementClaim, AConfirmationWithNoStageLeftToClaimGivesAndShowsNothing) {
    playtest::Session session;
    session.run("login veteran");
    Game& game = session.game();
    // Looks for the first row without a claimable stage. The assertion after the loop makes sure
    // that it is a row of the table and not one past its end.
    int row = 1;
    while (firstClaimableStage(game.rt.data, row)) ++row;
    ASSERT_LE(row, game.gSetting.achieve1.lastId());
    // A copy by value, so that the comparisons below see the state from before the claim.
    const PlayerState before = game.rt.data;

    session.run(R"(answer 11001 {"Stat":1})");
    bool isShown = false;
    claimAchievement(game, row, [&isShown](const ClaimedStage&) { isShown = true; });
    session.run("until request 11001");
    session.wait(1000ms);

    EXPECT_FALSE(isShown);
    EXPECT_EQ(game.rt.data.achieve1, before.achieve1);
    EXPECT_EQ(game.rt.data.king.silver, before.king.silver);
    EXPECT_EQ(game.rt.data.cost.gold, before.cost.gold);
    EXPECT_EQ(game.rt.data.treasure.counts, before.treasure.counts);
    // Nor is it taken for a failed connection.
    session.run("expect no text 您的網絡不給力");
}

TEST(AchievementList, ARowOpenedAndClosedAgainLeavesTheListAsLongAsBefore) {
    playtest::Session session;
    session.run("login veteran");
    session.run("enter achieveScene1");
    Game& game = session.game();
    const int last = achievementOrder(game.gSetting, game.rt.data).back();
    const std::string title = fmt::format("{}. {}", last, game.gSetting.index.at(last));
    // Drags the list up by 520 eight times and gives the top of the last title, or 0 when it is
    // not shown, which the first use rejects.
    const auto toTheEnd = [&session, &title] {
        for (int drag = 0; drag < 8; ++drag) {
            session.drag({240, 700}, {240, 180}, 300ms);
            session.wait(2000ms);
        }
        const auto shown = session.find("text", title);
        return shown.empty() ? 0.0 : shown.front().box.y;
    };
    const double end = toTheEnd();
    ASSERT_GT(end, 0);
    // The first tap opens the row and the second closes it, so the end must stand exactly where it
    // stood.
    for (int tap = 0; tap < 2; ++tap) {
        session.tap({150, end + 10});
        session.wait(300ms);
    }
    EXPECT_DOUBLE_EQ(toTheEnd(), end);
}

}  // namespace
}  // namespace palace::achievements
