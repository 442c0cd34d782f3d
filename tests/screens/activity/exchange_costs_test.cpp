#include <algorithm>

#include <gtest/gtest.h>

#include "core/game.h"
#include "playtest/session.h"
#include "screens/activity/exchange/texts.h"

// An exchange's line of costs, as long as a server may send it: every icon at its full width, and the line within
// the row's plate and clear of the row's button.
namespace palace::activity {
namespace {

constexpr double costIconWidth = 40;

TEST(ExchangeCosts, ALongLineKeepsItsIconsFullSizeOnTheRowsPlate) {
    playtest::Session session;
    session.run("login veteran");
    session.run(R"(answer 34001 {"Stat":1,"TcExchangeInfo":[{"ExchangeID":9,"Purpose":[1,1,5],"Limit":3,)"
                R"("Consideration":[[6,0,150000],[5,0,2000],[1,57,15]]}]})");
    session.run("enter activity.exchange");
    session.run("until text 00:00:00");

    const std::string label = session.game().gString[exchange_texts::costs];
    const std::vector<ShownObject> shown = session.platform().stage().shownObjects();
    const auto plate = std::ranges::find(shown, "image/smallBackGround/1.png", &ShownObject::value);
    const auto button = std::ranges::find(shown, "image/paiwei/button/duihuan.png", &ShownObject::value);
    const auto start = std::ranges::find(shown, label, &ShownObject::value);
    ASSERT_NE(plate, shown.end());
    ASSERT_NE(button, shown.end());
    ASSERT_NE(start, shown.end());
    ASSERT_LT(start, button);

    int icons = 0;
    for (auto cost = std::next(start); cost != button; ++cost) {
        SCOPED_TRACE(cost->value);
        if (cost->kind == "image") {
            ++icons;
            EXPECT_DOUBLE_EQ(cost->box.width, costIconWidth);
        }
        EXPECT_LE(cost->box.right(), plate->box.right());
        EXPECT_TRUE(cost->box.intersected(button->box).empty());
    }
    EXPECT_EQ(icons, 3);
}

}  // namespace
}  // namespace palace::activity
