/*
 * Drives boxes, toasts, alerts, veils and masks with taps and waits, then reads the stage back:
 * which texts and pictures are shown, where they lie, and whether the screen takes a tap. A test
 * opens a piece on the fixture's game, lets time pass in chosen steps, and checks both sides of a
 * moment when something should change. Handles are tested as conditions, since one turns false
 * once its object is gone.
 */
#include <algorithm>

#include "platform/time/transition.h"
#include "rules/levy.h"
#include "ui/boxes/achievement_banner.h"
#include "ui/boxes/alert_view.h"
#include "ui/boxes/loading_veil.h"
#include "ui/boxes/modal_box.h"
#include "ui/boxes/toast.h"
#include "ui/popups/announcements.h"
#include "ui/toolkit_fixture.h"
#include "ui/touch_mask.h"

namespace palace {
namespace {

using Boxes = ToolkitFixture;

// The height of 999 has no effect: the bounds come out 280 high, as heightCount says. With y
// given, the top edge lies half a top slice above it, so a slice 40 high would put the edge at
// 280.
TEST_F(Boxes, AFrameHangsFromItsTopSliceOrIsCentred) {
    const auto hanging = createBox(screen(), {.y = 300, .width = 400, .heightCount = 280, .height = 999});
    const double topSlice = platform.stage().imageSize(frames::box.top).height;
    EXPECT_EQ(hanging->bounds(), (Rect{40, 300 - topSlice / 2, 400, 280}));
    EXPECT_EQ(createBox(screen(), {.heightCount = 260})->bounds().center(), screenCenter);
}

// The first toast starts at 0 ms and the second at 500 ms. At 1250 ms the first is gone while the
// second, 750 ms old, still stands and lets taps through; at 1750 ms it is gone too.
TEST_F(Boxes, EachToastStandsForItsOwnTimeAndBlocksUnlessToldNotTo) {
    prompt(game, "first");
    EXPECT_FALSE(screenTakesTap());
    wait(500ms);
    prompt(game, "second", ToastMode::CanTouch);
    wait(750ms);
    EXPECT_EQ(shown("text"), Values{"second"});
    EXPECT_TRUE(screenTakesTap());
    wait(500ms);
    EXPECT_EQ(shown("text"), Values{});
}

// The listener reads the shown text itself, so it must run while the alert is still on the stage;
// after closing there would be no question left to read.
TEST_F(Boxes, AnAlertCallsTheListenerOfItsButtonBeforeItCloses) {
    // The third point is neither button, yet it answers as cancel does.
    const std::pair<Point, const char*> answers[] = {
        {{332, 539}, "ok"}, {{165, 539}, "cancel"}, {{430, 340}, "cancel"}};
    for (const auto& [button, answer] : answers) {
        Values heard;
        // The inner lambda copies the word, because the parameter ends when note returns, long
        // before the tap. It reaches the outer variable by reference, so each round's list must
        // outlive its alert.
        const auto note = [&](const char* word) { return [&, word] { heard = {word, shown("text").at(0)}; }; };
        alertView(game, {.text = {"question"}, .okListener = note("ok"), .cancelListener = note("cancel")});
        tap(button);
        EXPECT_EQ(heard, (Values{answer, "question"}));
        EXPECT_TRUE(screenTakesTap());
    }
}

// The checks at 450 ms and 550 ms stand on either side of the half second. Cancelling gives taps
// back at once, with no wait between.
TEST_F(Boxes, TheVeilBlocksAtOnceAndShowsAfterHalfASecond) {
    const auto veil = loading(game);
    wait(450ms);
    EXPECT_FALSE(screenTakesTap());
    EXPECT_EQ(shown("sprite"), Values{});
    wait(100ms);
    EXPECT_EQ(shown("sprite"), Values{"image/common/other/loading2.png"});
    veil->cancelLoading();
    EXPECT_TRUE(screenTakesTap());
}

TEST_F(Boxes, AConfirmationIsAnsweredOnlyOnce) {
    Values heard;
    const auto box = confirmBox(game, screen(),
                                {.lines = {"question"},
                                 .onConfirm = [&] { heard.push_back("yes"); },
                                 .onCancel = [&] { heard.push_back("no"); }});
    // Taken before the first tap, so that both taps fall on the same point even though the first
    // one answers the box.
    const Point title = box->frame().titlePosition();
    tap({425, title.y - 10});
    tap({425, title.y - 10});
    wait(200ms);
    EXPECT_EQ(heard, Values{"no"});
    EXPECT_FALSE(box);
}

TEST_F(Boxes, ABoxMadeInAPartOfAScreenStandsAboveTheScreenWhereItWasMadeAndEndsWithThePart) {
    const auto host = screen().addGroup();
    const auto view = host->addGroup({0, 20});
    const auto other = host->addGroup();
    int tabTaps = 0;
    host->addBox({100, 50}, Color::black(), {100, 40})->onTap([&] { ++tabTaps; });

    // The view is shifted down by 20 and the box's centre moves with it, but the tap below shows
    // that the box also covers the tab, which belongs to the host and not to the view.
    const auto box = getBoxInfo(game, *view, {.heightCount = 260});
    EXPECT_EQ(box->frame().screenBounds().center(), (screenCenter + Point{0, 20}));
    tap({100, 40});
    EXPECT_EQ(tabTaps, 0);
    const auto nested = confirmBox(game, *box, {.lines = {"question"}});
    // Removing the view must end the whole chain: the box made in it and the confirmation made in
    // that box.
    view->remove();
    EXPECT_FALSE(box);
    EXPECT_FALSE(nested);

    // Here the box goes and its part stays. The part must be left with no children, and the tab
    // beneath must get its first tap.
    const auto closed = getBoxInfo(game, *other, {.heightCount = 260});
    closed->remove();
    EXPECT_EQ(other->childCount(), 0);
    tap({100, 40});
    EXPECT_EQ(tabTaps, 1);
    const auto onTop = getBoxInfo(game, topLayer(game), {.heightCount = 260});
    EXPECT_EQ(onTop->parent(), &topLayer(game));
}

// At 300 ms the 200 ms timer has run out, yet the mask made after it still blocks. A single
// removal then frees the screen, so the two calls did not stack two masks.
TEST_F(Boxes, ThereIsOneMaskAndAnEarlierTimerDoesNotTakeDownALaterOne) {
    maskTouchesFor(game, 200ms);
    createMask(game);
    wait(300ms);
    EXPECT_FALSE(screenTakesTap());
    removeMask(game);
    EXPECT_TRUE(screenTakesTap());
}

TEST_F(Boxes, TheLevelUpViewOpensAtTheFirstLevelAndLeavesAShortMask) {
    player().king.level = 1;
    bool closed = false;
    showKingUpgrade(game, screen(), [&] { closed = true; });
    tap({240, 440});
    EXPECT_TRUE(closed);
    EXPECT_FALSE(screenTakesTap());
    wait(250ms);
    EXPECT_TRUE(screenTakesTap());
}

// The banner, held by its top centre at x 270, drops from 70 above the screen to its top edge in 600 ms, stands there
// for 1000 ms and goes back up in 500 ms, when the whole toast goes; its blocker takes every tap until then.
TEST_F(Boxes, TheAchievementBannerDropsFromAboveTheScreenAndGoesBackUp) {
    openAchievementBanner(game, "title");
    // The newest child of the top layer is the toast, and the banner is in turn the last child of
    // the toast.
    const Handle<> toast = topLayer(game).children().back();
    const auto topCentre = [&] {
        const Rect banner = toast->asGroup()->children().back()->screenBounds();
        return Point{banner.center().x, banner.y};
    };
    EXPECT_EQ(topCentre().x, 270);
    EXPECT_EQ(topCentre().y, -70);
    EXPECT_FALSE(shows("strength/achieve")) << "above the screen";
    // The rounds end at 600 ms and 1600 ms, the start and the end of the stand, so both expect the
    // same place.
    for (const Millis time : {600ms, 1000ms}) {
        wait(time);
        EXPECT_EQ(topCentre().x, 270);
        EXPECT_EQ(topCentre().y, 0);
        EXPECT_FALSE(screenTakesTap());
    }
    // Stops one frame before 2100 ms, when the toast must still exist and block; the next frame
    // removes it.
    wait(500ms - frameTime);
    EXPECT_EQ(topCentre().x, 270);
    EXPECT_LT(topCentre().y, -65) << "a frame short of 70 above the screen";
    EXPECT_FALSE(screenTakesTap());
    wait(frameTime);
    EXPECT_FALSE(toast);
    EXPECT_TRUE(screenTakesTap());
}

// The level-up view shows the reached level's command and levy cap (the cap that the next levy rolls under), and the
// stamina of the level left. Here each level gives stamina of its own, so that the two levels cannot be mistaken.
TEST_F(Boxes, TheLevelUpViewShowsTheReachedLevelsCommandAndLevyCapAndTheLeftLevelsStamina) {
    Tables stepped = loadTables(defaultTablesDir());
    for (int level = 1; level <= stepped.kingLv.lastId(); ++level) stepped.kingLv.at(level).energyUp = 100 + level;
    Game steppedGame{platform, stepped, texts, {}};
    installToolkit(steppedGame);
    for (const int level : {1, 2, 3, 10}) {
        SCOPED_TRACE(level);
        steppedGame.rt.data.king.level = level;
        const KingLevelRow& reached = stepped.kingLv.at(level);
        // Level 1 has no level before it, so it stands for itself. Reaching 3 expects stamina 102
        // from level 2, while reaching 1 expects 101.
        const int left = std::max(level - 1, 1);
        const auto view = showKingUpgrade(steppedGame, screen());
        EXPECT_EQ(shown("text"),
                  (Values{"皇帝等級", std::to_string(level), "統御上限", std::to_string(reached.command), "徵稅上限",
                          std::to_string(reached.taxation.max), "體力恢復", std::to_string(100 + left)}));
        // The roll's upper end includes the science bonus, which is taken off to compare it with
        // the cap in the level's row.
        const PlayerState& player = steppedGame.rt.data;
        EXPECT_EQ(levyRoll(stepped, player).most - scienceLevyBonus(stepped, player), reached.taxation.max);
        // Each round compares all shown texts, so the last view must go before the next one opens.
        view.remove();
    }
}

}  // namespace
}  // namespace palace
