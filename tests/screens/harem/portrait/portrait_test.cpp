#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/storage/folder.h"
#include "playtest/session.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

// The photo under the crop frame, by fingers that a script cannot move one by one, and what two saves leave.
namespace palace::harem {
namespace {

class Portrait : public testing::Test {
protected:
    void SetUp() override {
        session.run("login veteran");
        game().rt.noticeStatus = 2;
        gotoScene(game(), scene::hub);
        session.wait(600ms);
        session.tap({440, 330});
        session.run("until scene harem.haremMap");
        session.run("picture court.jpg");
    }

    void openEditor() {
        session.run("enter harem.haremMap");
        session.run("enter harem.changeHeadImgScene");
        session.wait(300ms);
        session.tap({125, 420});
        session.wait(700ms);
        session.run("tap image button/album.png");
        session.run("until text court.jpg");
        session.run("tap text court.jpg");
        session.run("until image hanlin/button/ok.png");
    }

    Rect photo() { return session.find("image", "court.jpg").at(0).box; }
    void touch(TouchPhase phase, Point at, int finger) {
        session.platform().input().touch(phase, at, finger);
        session.wait(0ms);
    }
    void expectNear(Rect found, Point center, double width) {
        EXPECT_NEAR(found.center().x, center.x, 0.5);
        EXPECT_NEAR(found.center().y, center.y, 0.5);
        EXPECT_NEAR(found.width, width, 0.5);
    }

    Game& game() { return session.game(); }

    playtest::Session session;
};

// The picture is a shot of the 480 by 800 screen: it first stands 360 by 600, three quarters of the cover.
TEST_F(Portrait, APinchScalesUntilAFingerLiftsAndAPhotoSmallerThanTheFrameGrowsBackCentred) {
    openEditor();
    expectNear(photo(), {240, 400}, 360);

    touch(TouchPhase::Began, {200, 400}, 1);
    touch(TouchPhase::Began, {280, 400}, 2);
    touch(TouchPhase::Moved, {240, 400}, 2);
    expectNear(photo(), {240, 400}, 180);

    // Lifting one finger ends the pinch, and the other no longer moves the photo.
    touch(TouchPhase::Ended, {200, 400}, 1);
    touch(TouchPhase::Moved, {100, 300}, 2);
    EXPECT_NEAR(photo().width, 180, 0.5);
    touch(TouchPhase::Ended, {100, 300}, 2);

    // Then it grows to just cover the frame's width, 256, back in the middle.
    session.wait(600ms);
    expectNear(photo(), {240, 400}, 256);
}

TEST_F(Portrait, AnEdgeDraggedInsideTheFrameSlidesBackAndAnOverhangingPhotoStays) {
    openEditor();
    // Its left edge, at 60, comes to 142: 30 inside the frame's, at 112.
    session.run("drag 240 400 322 400 300");
    session.wait(600ms);
    expectNear(photo(), {292, 400}, 360);

    session.run("drag 292 400 262 420 300");
    session.wait(600ms);
    expectNear(photo(), {262, 420}, 360);
}

TEST_F(Portrait, ASecondSaveReplacesTheFirstAndLeavesNothingAside) {
    Folder& documents = session.platform().documents();
    openEditor();
    session.run("tap image hanlin/button/ok.png");
    session.run("until scene harem.beautyInfo.beautyInfo_view");
    const std::string first = documents.read("2-2.jpg").value();

    openEditor();
    session.run("wheel 240 400 3");
    session.wait(700ms);
    session.run("tap image hanlin/button/ok.png");
    session.run("until scene harem.beautyInfo.beautyInfo_view");
    const std::string second = documents.read("2-2.jpg").value();
    EXPECT_NE(first, second);
    const auto names = documents.list();
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("2-"); }), 1);
}

}  // namespace
}  // namespace palace::harem
