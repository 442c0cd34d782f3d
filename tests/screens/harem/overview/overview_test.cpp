/*
 * Plants palace levels and builder start times straight into the player's state, opens the palace
 * list and checks the texts drawn from them. The fixture logs in and walks to the map first; the
 * test changes the state before showPalaces, so that the list opens on the planted values.
 */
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
    // An entry's index in this list equals its palace's builder value, 0 to 2, while position
    // counts palaces from 1: palaceList.at(1) is position 2.
    player().buliderList = {{.queueId = 1, .position = 1, .startTime = game().serverNow()},
                            {.queueId = 2, .position = 2, .startTime = game().serverNow() - 20},
                            {.queueId = 3, .position = 3, .startTime = game().serverNow() - 100}};
    Palace& top = player().palaceList.at(0);
    top.level = static_cast<int>(game().gSetting.palaceAtt.size());
    top.builder = 0;
    player().palaceList.at(1).builder = 1;
    player().palaceList.at(2).builder = 2;
    showPalaces();

    session.run("expect text 已達最高等級");
    // Palaces 2 and 3 count down from the clock, at levels 1 and 2: 60 and 240 seconds long.
    EXPECT_EQ(session.find("text", "升級剩餘：").size(), 2u);
    // 60 - 20 leaves 40 seconds and 240 - 100 leaves 140, or 2:20; five seconds later both have
    // dropped by five.
    session.run("expect text 00:00:40");
    session.run("expect text 00:02:20");
    session.wait(5s);
    session.run("expect text 00:00:35");
    session.run("expect text 00:02:15");
}

}  // namespace
}  // namespace palace::harem
