/*
 * Opens the ranking and measures the boxes of the player's row, the tabs and the headings. An
 * object is whole when its visible box equals its full box.
 */
#include <gtest/gtest.h>

#include "playtest/session.h"

namespace palace::arena {
namespace {

TEST(RankingView, OpensWithThePlayersOwnRowWholeAndTheHeadingClearOfTheTabs) {
    playtest::Session session;
    session.run("login veteran");
    session.include("tests/journeys/steps/to_arena.play");
    session.wait(500ms);

    const auto own = session.find("image", "warriorScene/ownRow.png");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own.front().visibleBox, own.front().box);

    double tabsBottom = 0;
    // The lowest edge of all the tabs is the limit for the headings.
    for (const ShownObject& tab : session.find("image", "warriorScene/tab/")) {
        tabsBottom = std::max(tabsBottom, tab.visibleBox.bottom());
    }
    // Without any tab found the limit would stay 0 and prove nothing about the headings.
    ASSERT_GT(tabsBottom, 0);
    for (const ShownObject& heading : session.find("image", "warriorScene/separator.png")) {
        // A heading scrolled wholly out of view has no visible box and is passed over.
        if (heading.visibleBox.empty()) continue;
        EXPECT_EQ(heading.visibleBox, heading.box) << "cut by the list's top";
        EXPECT_GT(heading.box.y, tabsBottom);
    }
}

}  // namespace
}  // namespace palace::arena
