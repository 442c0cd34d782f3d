#include <gtest/gtest.h>

#include "playtest/session.h"

namespace palace::arena {
namespace {

TEST(RankingView, OpensWithThePlayersOwnRowWholeAndNoRowCutAtTheTop) {
    playtest::Session session;
    session.run("login veteran");
    session.include("tests/journeys/steps/to_arena.play");
    session.wait(500ms);

    const auto own = session.find("image", "warriorScene/ownRow.png");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own.front().visibleBox, own.front().box);

    double tabsBottom = 0;
    for (const ShownObject& tab : session.find("image", "warriorScene/tab/")) {
        tabsBottom = std::max(tabsBottom, tab.visibleBox.bottom());
    }
    ASSERT_GT(tabsBottom, 0);
    for (const char* plate : {"warriorScene/row.png", "warriorScene/separator.png"}) {
        for (const ShownObject& shown : session.find("image", plate)) {
            if (shown.visibleBox.empty()) continue;
            EXPECT_EQ(shown.visibleBox.y, shown.box.y) << plate << " cut by the list's top";
            EXPECT_GT(shown.box.y, tabsBottom) << plate;
        }
    }
}

}  // namespace
}  // namespace palace::arena
