#include <gtest/gtest.h>

#include "playtest/session.h"
#include "screens/harem/scenes.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

// Palace states that the realm gives no veteran: one at the highest level, and two upgrades at once.
namespace palace::harem {
namespace {

class Overview : public testing::Test {
protected:
    void SetUp() override {
        session.run("login veteran");
        game().rt.noticeStatus = 2;
        gotoScene(game(), scene::hub);
        session.wait(600ms);
        session.tap({440, 330});
        session.run("until scene harem.haremMap");
    }

    void showPalaces() {
        gotoScene(game(), palaceListScene, {});
        session.wait(300ms);
        session.run("tap image allPalace.png");
        session.wait(300ms);
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }

    playtest::Session session;
};

TEST_F(Overview, TheHighestLevelWinsOverAStaleBuilderAndEachUpgradeCountsDownOnItsOwn) {
    player().buliderList = {{.queueId = 1, .position = 1, .startTime = game().serverNow()},
                            {.queueId = 2, .position = 2, .startTime = game().serverNow() - 20}};
    Palace& top = player().palaceList.at(0);
    top.level = static_cast<int>(game().gSetting.palaceAtt.size());
    top.builder = 0;
    player().palaceList.at(1).builder = 1;
    showPalaces();

    session.run("expect text 已達最高等級");
    // Only palace 2 counts down, from the clock: its upgrade started 20 seconds ago.
    EXPECT_EQ(session.find("text", "升級剩餘：").size(), 1u);
    session.run("expect text 00:00:40");
    session.wait(5s);
    session.run("expect text 00:00:35");
}

}  // namespace
}  // namespace palace::harem
