#include <algorithm>

#include <gtest/gtest.h>

#include "help/guide.h"
#include "playtest/session.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace {
namespace {

class GuidedStart : public testing::Test {
protected:
    GuidedStart() { session.run("login new"); }

    Point hole() { return session.find("image", "help/16.png").at(0).box.center(); }

    playtest::Session session;
};

TEST_F(GuidedStart, TheStoryAndTheEdictLeadOutOfTheCourt) {
    session.run("expect scene help.kaichangScene");
    session.run("until image help/18_over.png");
    session.run("expect scene throneRoomScene");
    session.wait(100ms);
    session.run("tap image help/18_over.png");
    session.run("until text 臣妾");
    session.wait(100ms);
    session.tap(screenCenter);
    session.tap(hole());
    session.run("until scene viewMainScene");
    EXPECT_EQ(session.find("image", "help/8.png").size(), 1);
}

// Over its whole bob, the pointer at the rites office leaves the heroine's name plate above it readable, and the one
// at her portrait the title of her rank.
TEST_F(GuidedStart, ThePointersInTheHaremStandClearOfTheHeroinesPlateAndHerRanksTitle) {
    const auto staysClearOf = [&](const Rect& kept) {
        for (int frame = 0; frame < 20; ++frame) {
            EXPECT_TRUE(session.find("image", "help/8.png").at(0).box.intersected(kept).empty()) << frame;
            session.wait(50ms);
        }
    };
    session.run("until image help/18_over.png");
    session.run("tap spotlight");
    session.run("until scene viewMainScene");
    session.run("tap spotlight");
    session.run("until scene harem.haremMap");
    session.wait(1s);
    const Rect name = session.find("text", "蘇婉卿").at(0).box;
    const auto plates = session.find("image", "mainScene/others/nameBg.png");
    const auto plate =
        std::ranges::find_if(plates, [&](const ShownObject& shown) { return !shown.box.intersected(name).empty(); });
    ASSERT_NE(plate, plates.end());
    staysClearOf(plate->box);

    session.run("tap spotlight");
    session.run("until image ligong/2.png");
    session.wait(1s);
    const Rect title = session.find("image", "ligong/2.png").at(0).box;
    // The characters of the rank stand in the middle three fifths of its plate.
    staysClearOf({title.x, title.y + title.height / 5, title.width, title.height * 3 / 5});
}

TEST_F(GuidedStart, ASpotlightNeverCoversANetworkBox) {
    session.game().presenter().showNetworkBox(NetworkFault::Transport);
    help::help1_2(session.game());
    session.run("tap image queding2.png");
    session.wait(100ms);
    session.run("expect no image queding2.png");
}

TEST_F(GuidedStart, TheHubPointsAtTheWayIntoTheFirstOpenChapter) {
    for (int chapter = 1; const std::string way : {"11", "mall", "13", "zhenrong", "envoy", "13", "renwu"}) {
        gotoScene(session.game(), scene::hub);
        session.wait(1s);
        const Rect control = session.find("image", "mainScene/button/" + way + ".png").at(0).box;
        EXPECT_TRUE(control.contains(hole())) << "chapter " << chapter;
        help::closeChapter(session.game(), chapter++);
    }
}

TEST_F(GuidedStart, TheAchievementIconsPulseLeadsNoTapOutOfTheHubsSpotlight) {
    for (int chapter = 1; chapter < help::chapterCount; ++chapter) help::closeChapter(session.game(), chapter);
    session.game().rt.data.achieve1[1] = {StageMark::Claimable};
    gotoScene(session.game(), scene::hub);
    // At its largest the icon under the task icon reaches into the task icon's spotlight.
    session.wait(800ms);
    const Rect icon = session.find("image", "mainScene/button/chengjiu_over.png").at(0).box;
    const Rect spotlight = session.find("image", "help/16.png").at(0).box;
    ASSERT_LT(icon.y, spotlight.bottom());
    session.tap({icon.center().x, (icon.y + spotlight.bottom()) / 2});
    session.wait(500ms);
    session.run("expect scene viewMainScene");
    session.tap(hole());
    session.run("until scene tasksAndGift.taskAndGiftScene");
}

}  // namespace
}  // namespace palace
