#include "help/guide.h"

#include <algorithm>

#include <fmt/format.h>

#include "help/feature.h"
#include "help/spotlight.h"
#include "platform/storage/folder.h"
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
    Guide() {
        registerHelp(game, showcases);
        addEmptyScene(scene::login);
        addEmptyScene(scene::throneRoom);
    }

    template <class Params>
    void addEmptyScene(SceneId<Params> id) {
        platform.scenes().add(id, [](Parent parent, const Params&) { return parent.make<Scene>(); });
    }

    /// The marks that a chapter's closing command carries.
    std::string reportOf(int chapter) { return withGuide(game, chapter, {}).get("Guide"); }

    Showcases showcases;
};

TEST_F(Guide, OnTheServerAClosingCommandReportsEveryChapterThatWasEverSent) {
    platform.documents().write("help.json", "{}");
    init(game);
    game.help.guide = game.help.tempGuide = {{1, 0}, {2, 0}, {3, 1}};

    EXPECT_EQ(reportOf(3), "") << "finished already";
    EXPECT_EQ(reportOf(1), R"({"1":1,"2":0,"3":1})");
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
    game.help = {};
    init(game, GuideMode::OnDevice);
    EXPECT_FALSE(game.help.isOpen(1));
    EXPECT_TRUE(game.help.isOpen(2));

    platform.documents().write("help.json", "{\"1\":");
    init(game, GuideMode::OnDevice);
    EXPECT_TRUE(game.help.isOpen(1));

    init(game, GuideMode::Off);
    EXPECT_FALSE(game.help.isOpen(1) || game.help.isOpen(chapterCount));
}

TEST_F(Guide, ClosingTakesTheOverlayDownOnlyForAnOpenChapter) {
    help1_6(game);
    closeChapter(game, 5, Overlay::Keep);
    closeChapter(game, 5);
    EXPECT_TRUE(shows(pointer));
    closeChapter(game, 1);
    EXPECT_FALSE(shows(pointer));
}

TEST_F(Guide, ASpotlightLetsTapsThroughItsHoleAlone) {
    help1_4(game);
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

// Drawn farther out, a pointer lies over the names and titles beside its hole; drawn to the middle, over the control.
TEST_F(Guide, EveryPointerReachesIntoItsHoleAndStopsShortOfItsMiddle) {
    for (const auto& chapter : game.gSetting.get<GuideTables>().helpSetting) {
        for (const GuideStepRow& row : chapter) {
            SCOPED_TRACE(fmt::format("the row at {}, {}", row.x, row.y));
            const Rect hole = Rect::around({row.x, row.y}, {row.w, row.h});
            const auto overlay = screen().addGroup();
            addSpotlight(*overlay, row);
            for (int frame = 0; frame < 20; ++frame) {
                const std::vector<ShownObject> shown = platform.stage().shownObjects();
                const auto found = std::ranges::find_if(
                    shown, [](const ShownObject& object) { return object.value.ends_with(pointer); });
                ASSERT_NE(found, shown.end());
                EXPECT_FALSE(found->box.intersected(hole).empty());
                EXPECT_FALSE(found->box.contains(hole.center()));
                wait(50ms);
            }
            overlay.remove();
        }
    }
}

TEST_F(Guide, ADoubleTapSkipsNoSpeaker) {
    help2_3(game);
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
    wait(1700ms);
    EXPECT_FALSE(shows(panel));
    wait(150ms);
    EXPECT_TRUE(shows(panel));
    EXPECT_FALSE(shows("help/10.png"));
}

TEST_F(Guide, ARestartLeavesNoStepPending) {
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
        wait(4s);

        EXPECT_EQ(platform.scenes().currentName(), "sceneDefault");
        EXPECT_EQ(shown("image"), Values{});
        EXPECT_TRUE(screenTakesTap({5, 5}));
        EXPECT_EQ(game.rt.otherid, "account");
        EXPECT_EQ(game.rt.RoleName, "");
    }
}

TEST_F(Guide, TheStoryTypesItselfOutAndEndsInTheCourt) {
    gotoScene(game, scene::openingStory);
    wait(350ms);
    EXPECT_EQ(shown("text"), (Values{"先帝駕", " ", " ", " ", " "}));
    wait(25s);
    EXPECT_EQ(platform.scenes().currentName(), "throneRoomScene");
    EXPECT_EQ(shown("box"), Values{});
}

}  // namespace
}  // namespace palace::help
