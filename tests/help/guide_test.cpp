/*
 * Drives the guide's steps directly on a game and looks at the result on the stage: which pictures
 * are shown, where they lie and which taps get through. Chapters have two sides, the overlay that
 * a step puts up and the open or closed mark that closeChapter() sets. Depending on the mode given
 * to init(), those marks are reported to the server or kept in help.json. Animations and delayed
 * steps move only with wait(), so the times between the checks are part of what is tested.
 */
#include "help/guide.h"

#include <algorithm>

#include <fmt/format.h>

#include "help/feature.h"
#include "help/spotlight.h"
#include "platform/storage/folder.h"
#include "platform/time/transition.h"
#include "rules/guide/guide_tables.h"
#include "ui/controls.h"
#include "ui/scenes/court_scenes.h"
#include "ui/toolkit_fixture.h"
#include "ui/touch_mask.h"

namespace palace::help {
namespace {

constexpr const char* panel = "help/11.png";
constexpr const char* pointer = "help/8.png";

class Guide : public ToolkitFixture {
protected:
    // Some steps change to the login or throne room scene. Empty ones are enough here, and
    // whatever is shown in them must then come from the guide.
    Guide() {
        registerHelp(game, showcases);
        addEmptyScene(scene::login);
        addEmptyScene(scene::throneRoom);
    }

    template <class Params>
    void addEmptyScene(SceneId<Params> id) {
        platform.scenes().add(id, [](Parent parent, const Params&) { return parent.make<Scene>(); });
    }

    // Compares only the end of the path, since the shown value may have a folder in front. It
    // throws when there is no pointer, which fails the calling test instead of handing back an
    // invalid object.
    ShownObject pointerShown() {
        const std::vector<ShownObject> shown = platform.stage().shownObjects();
        const auto found =
            std::ranges::find_if(shown, [](const ShownObject& object) { return object.value.ends_with(pointer); });
        if (found == shown.end()) throw std::runtime_error("no pointer is shown");
        return *found;
    }

    /// The marks that a chapter's closing command carries.
    std::string reportOf(int chapter) { return withGuide(game, chapter, {}).get("Guide"); }

    Showcases showcases;
};

TEST_F(Guide, OnTheServerAClosingCommandReportsEveryChapterThatWasEverSent) {
    // A file left over from the on-device mode; init() for the server must delete it, as the last
    // line checks.
    platform.documents().write("help.json", "{}");
    init(game);
    // guide holds what is settled and tempGuide what has been sent. Chapter 3 starts out finished
    // in both.
    game.help.guide = game.help.tempGuide = {{1, 0}, {2, 0}, {3, 1}};

    EXPECT_EQ(reportOf(3), "") << "finished already";
    EXPECT_EQ(reportOf(1), R"({"1":1,"2":0,"3":1})");
    // Chapter 1 was sent by the line before and stays marked in the report although it was never
    // closed. It also remains open in guide, as the checks after closeChapter show.
    EXPECT_EQ(reportOf(2), R"({"1":1,"2":1,"3":1})") << "the first one failed";
    closeChapter(game, 2);
    EXPECT_TRUE(game.help.isOpen(1));
    EXPECT_FALSE(game.help.isOpen(2));
    EXPECT_FALSE(platform.documents().exists("help.json"));
}

TEST_F(Guide, OnTheDeviceItSurvivesAStartAndADamagedFileBeginsItAnew) {
    init(game, GuideMode::OnDevice);
    EXPECT_EQ(reportOf(1), "");
    closeChapter(game, 1);
    // Empties the marks in memory, so the second init() can learn that chapter 1 is closed only
    // from the file.
    game.help = {};
    init(game, GuideMode::OnDevice);
    EXPECT_FALSE(game.help.isOpen(1));
    EXPECT_TRUE(game.help.isOpen(2));

    // JSON cut off after the colon: the guide starts over with chapter 1 open instead of failing.
    platform.documents().write("help.json", "{\"1\":");
    init(game, GuideMode::OnDevice);
    EXPECT_TRUE(game.help.isOpen(1));

    init(game, GuideMode::Off);
    EXPECT_FALSE(game.help.isOpen(1) || game.help.isOpen(chapterCount));
}

TEST_F(Guide, ClosingTakesTheOverlayDownOnlyForAnOpenChapter) {
    help1_6(game);
    // This call leaves the overlay because it is told to. The next one would take it down, but
    // chapter 5 is closed by then, so it does nothing.
    closeChapter(game, 5, Overlay::Keep);
    closeChapter(game, 5);
    EXPECT_TRUE(shows(pointer));
    closeChapter(game, 1);
    EXPECT_FALSE(shows(pointer));
}

TEST_F(Guide, ASpotlightLetsTapsThroughItsHoleAlone) {
    help1_4(game);
    // The hole's centre is 234, 535. The inner points lie 58 from it in both directions and the
    // near outer ones 62 in one, so each edge is pinned to within 4.
    for (const Point inside : {Point{234, 535}, {176, 477}, {292, 593}}) EXPECT_TRUE(screenTakesTap(inside));
    for (const Point outside : {Point{172, 535}, {296, 535}, {234, 473}, {234, 597}, {1, 1}, {479, 799}}) {
        EXPECT_FALSE(screenTakesTap(outside));
    }
}

TEST_F(Guide, EveryHoleAndPointerLiesOnTheScreen) {
    const Rect whole{0, 0, screenW, screenH};
    for (const auto& chapter : game.gSetting.get<GuideTables>().helpSetting) {
        for (const GuideStepRow& row : chapter) {
            EXPECT_TRUE(whole.contains(Point{row.x, row.y}) && whole.contains(Point{row.arrowX, row.arrowY}))
                << "the row at " << row.x << ", " << row.y;
        }
    }
}

// A pointer rests at its row's arrow point, turned by the row's rotation, and without end goes 20 back along its
// offset, sideways for a rotation of 0 or 180 and else up, in 500 ms and home in 500 ms.
TEST_F(Guide, EveryPointerBobsFromItsArrowPointTwentyBackAndHome) {
    for (const auto& chapter : game.gSetting.get<GuideTables>().helpSetting) {
        for (const GuideStepRow& row : chapter) {
            SCOPED_TRACE(fmt::format("the row at {}, {}", row.x, row.y));
            // Each row gets a group of its own, removed at the end of the round, so pointerShown()
            // never finds the pointer of an earlier row.
            const auto overlay = screen().addGroup();
            addSpotlight(*overlay, row);
            const Point rest{row.arrowX, row.arrowY};
            const bool sideways = row.arrowRotation == 0 || std::abs(row.arrowRotation) == 180;
            const Point back = rest - (sideways ? Point{20, 0} : Point{0, 20});
            // Five samples from 0 to 2000 ms cover two full swings, so a pointer that stopped
            // after its first return would be caught.
            for (const Point expected : {rest, back, rest, back, rest}) {
                const ShownObject shown = pointerShown();
                EXPECT_NEAR(shown.box.center().x, expected.x, 1e-6);
                EXPECT_NEAR(shown.box.center().y, expected.y, 1e-6);
                EXPECT_EQ(shown.object->rotation(), row.arrowRotation);
                wait(500ms);
            }
            overlay.remove();
        }
    }
}

// The frame is stretched to its hole and centred on it, also where the hole runs past the window's right edge, as the
// one at the leave-court button does.
TEST_F(Guide, TheFrameIsStretchedToItsHoleEvenPastTheWindowsEdge) {
    struct Case {
        Step* step;
        Rect hole;
    };
    // The first hole reaches from 406 to 492 across, the second from 318 to 398.
    for (const Case& shown :
         {Case{help1_2, Rect::around({449, 66}, {86, 86})}, Case{help1_6, Rect::around({358, 620}, {80, 80})}}) {
        SCOPED_TRACE(fmt::format("the hole at {}, {}", shown.hole.center().x, shown.hole.center().y));
        shown.step(game);
        const std::vector<ShownObject> objects = platform.stage().shownObjects();
        const auto frame = std::ranges::find_if(
            objects, [](const ShownObject& object) { return object.value.ends_with("help/16.png"); });
        ASSERT_NE(frame, objects.end());
        // Boxes are compared as text, so a failure reads as a size and a corner.
        const auto described = [](const Rect& box) {
            return fmt::format("{}x{} from {}, {}", box.width, box.height, box.x, box.y);
        };
        EXPECT_EQ(described(frame->box), described(shown.hole));
        // Takes the overlay down, so that the next search finds only the frame of its own case.
        removeHelp(game);
    }
}

// The first chapter's pointer at the leave-court button stands level with it, its centre between 314 and 334.
TEST_F(Guide, TheLeaveCourtPointerBobsBetween314And334) {
    help1_2(game);
    const auto centre = [&] { return pointerShown().box.center(); };
    EXPECT_EQ(centre().x, 334);
    EXPECT_EQ(centre().y, 66);
    for (int frame = 1; frame <= 60; ++frame) {
        wait(frameTime);
        EXPECT_GE(centre().x, 314) << frame;
        EXPECT_LE(centre().x, 334) << frame;
        EXPECT_EQ(centre().y, 66) << frame;
        // A swing one way takes 15 frames: the pointer is at 314 on frames 15 and 45 and back at
        // 334 on 30 and 60.
        if (frame % 15 == 0) {
            EXPECT_NEAR(centre().x, frame % 30 == 0 ? 334 : 314, 1e-6) << frame;
        }
    }
}

TEST_F(Guide, ADoubleTapSkipsNoSpeaker) {
    help2_3(game);
    // Each tap may move on by one speaker only, even 100 ms after the last, and must not reach the
    // screen beneath. The fourth tap ends the talk and brings the pointer.
    for (const char* speaker : {"help/4.png", "help/2.png", "help/4.png", "help/3.png"}) {
        wait(100ms);
        EXPECT_TRUE(shows(speaker));
        EXPECT_FALSE(screenTakesTap());
        tap({5, 400});
    }
    EXPECT_FALSE(shows(panel));
    EXPECT_TRUE(shows(pointer));
}

TEST_F(Guide, TheEdictTakesItsSealOnceItIsOpenAndThenTheHeroineSpeaks) {
    constexpr Point button{380, 460};
    help1(game);
    wait(2400ms);
    tap(button);
    wait(200ms);
    EXPECT_TRUE(shows("help/18_over.png"));

    tap(button);
    wait(1s);
    tap(button);
    EXPECT_TRUE(shows("stamp.png"));
    // Brackets the moment the heroine appears: not yet 1700 ms after the sealing tap, but there at
    // 1850 ms.
    wait(1700ms);
    EXPECT_FALSE(shows(panel));
    wait(150ms);
    EXPECT_TRUE(shows(panel));
    EXPECT_FALSE(shows("help/10.png"));
}

TEST_F(Guide, ARestartLeavesNoStepPending) {
    // Each entry leaves the guide in a different unfinished state; the third also taps in the
    // middle of the opening step.
    const Callback pendingSteps[] = {
        [this] { help1_5(game); },
        [this] { help1(game); },
        [this] {
            help1(game);
            wait(2600ms);
            tap(screenCenter);
        },
        [this] { createMask(game); },
    };
    for (const Callback& start : pendingSteps) {
        start();
        game.rt.otherid = "account";
        game.rt.RoleName = "role";
        gotoScene(game, scene::restart);
        // Gives a leftover step time to run. It would show up as another scene, a picture on the
        // stage or a mask that swallows the tap.
        wait(4s);

        EXPECT_EQ(platform.scenes().currentName(), "sceneDefault");
        EXPECT_EQ(shown("image"), Values{});
        EXPECT_TRUE(screenTakesTap({5, 5}));
        // A restart keeps the account's otherid but clears the role's name.
        EXPECT_EQ(game.rt.otherid, "account");
        EXPECT_EQ(game.rt.RoleName, "");
    }
}

TEST_F(Guide, TheStoryTypesItselfOutAndEndsInTheCourt) {
    gotoScene(game, scene::openingStory);
    wait(350ms);
    // Three characters of the first line are out after 350 ms, while the other four lines still
    // hold a blank.
    EXPECT_EQ(shown("text"), (Values{"先帝駕", " ", " ", " ", " "}));
    wait(25s);
    EXPECT_EQ(platform.scenes().currentName(), "throneRoomScene");
    // The throne room scene is empty here, so any box would be a remnant of the story.
    EXPECT_EQ(shown("box"), Values{});
}

}  // namespace
}  // namespace palace::help
