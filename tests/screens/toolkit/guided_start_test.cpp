/*
 * Plays the guide's first spotlights on a new player's session, by script lines and by taps on
 * points of the display, and checks where the pointer help/8.png and the spotlight help/16.png
 * lie. The fixture logs in before each test. hole() reads the spotlight's place at the moment of
 * the call, so a tap on it follows whichever one is up.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "help/guide.h"
#include "platform/time/transition.h"
#include "playtest/session.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace {
namespace {

class GuidedStart : public testing::Test {
protected:
    GuidedStart() { session.run("login new"); }

    // A spotlight must be on show, since at(0) throws on an empty result.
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
    // Exactly one pointer is shown, so the court's has not stayed on beside the hub's.
    EXPECT_EQ(session.find("image", "help/8.png").size(), 1);
}

// Played by taps, each of the first chapter's spotlights, from the court through the hub and the harem map to the
// title list, puts its pointer at its arrow point and bobs it 20 back towards where it comes from.
TEST_F(GuidedStart, TheFirstChaptersPointersBobFromTheirArrowPoints) {
    struct Bob {
        const char* scene;
        Point rest;
        Point back;
    };
    // Each back point lies 20 from its rest point: the court's 20 less in x, 334 to 314, the other
    // three 20 less in y, such as 219 to 199.
    const Bob bobs[] = {{"throneRoomScene", {334, 66}, {314, 66}},
                        {"viewMainScene", {355, 219}, {355, 199}},
                        {"harem.haremMap", {234, 415}, {234, 395}},
                        {"harem.ligong.concubineTitle_view", {240, 286}, {240, 266}}};
    session.run("until image help/18_over.png");
    session.wait(100ms);
    session.run("tap image help/18_over.png");
    session.run("until text 臣妾");
    session.wait(100ms);
    session.tap(screenCenter);
    for (const Bob& bob : bobs) {
        SCOPED_TRACE(bob.scene);
        session.run(std::string{"until scene "} + bob.scene);
        session.run("until image help/16.png");
        session.wait(100ms);
        // A frame's travel from either end, as the frames fall.
        constexpr double frameTravel = 20 / 15.0;
        // A pointer on the line is at most 20 from either end, so both start there and only fall.
        double nearestRest = 20;
        double nearestBack = 20;
        // At 15 frames to a leg, 31 samples span one whole bob there and back, so both ends are
        // met wherever in the bob the sampling begins.
        for (int frame = 0; frame <= 30; ++frame) {
            const Point centre = session.find("image", "help/8.png").at(0).box.center();
            const Point along = centre - bob.back;
            // The distances to the two ends add up to 20 only on the segment between them. At
            // (324, 66) they are 10 and 10; at (324, 70) they are about 10.8 each, 21.5 in all.
            EXPECT_NEAR(std::hypot(along.x, along.y) + std::hypot(centre.x - bob.rest.x, centre.y - bob.rest.y), 20,
                        1e-6)
                << "off the line from its arrow point at frame " << frame;
            nearestRest = std::min(nearestRest, std::hypot(centre.x - bob.rest.x, centre.y - bob.rest.y));
            nearestBack = std::min(nearestBack, std::hypot(along.x, along.y));
            session.wait(frameTime);
        }
        EXPECT_LE(nearestRest, frameTravel);
        EXPECT_LE(nearestBack, frameTravel);
        // This tap leads on to the next row's scene, so the rows must keep the order of play.
        session.tap(hole());
    }
}

TEST_F(GuidedStart, ASpotlightNeverCoversANetworkBox) {
    session.game().presenter().showNetworkBox(NetworkFault::Transport);
    // The spotlight is asked for while the box is up, and the tap on queding2.png must still reach
    // the box and close it.
    help::help1_2(session.game());
    session.run("tap image queding2.png");
    session.wait(100ms);
    session.run("expect no image queding2.png");
}

TEST_F(GuidedStart, TheHubPointsAtTheWayIntoTheFirstOpenChapter) {
    // The list is in chapter order. Each pass closes its chapter, so the next finds the hub
    // pointing at the following one; button 13 serves chapters 3 and 6.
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
    // Without this overlap the tap below would prove nothing: it falls midway between the icon's
    // top and the spotlight's bottom.
    ASSERT_LT(icon.y, spotlight.bottom());
    session.tap({icon.center().x, (icon.y + spotlight.bottom()) / 2});
    session.wait(500ms);
    session.run("expect scene viewMainScene");
    // The spotlight's centre still leads on, so the hub had not merely stopped taking taps.
    session.tap(hole());
    session.run("until scene tasksAndGift.taskAndGiftScene");
}

}  // namespace
}  // namespace palace
