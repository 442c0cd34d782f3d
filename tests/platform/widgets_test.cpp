/*
 * Plays touches, wheel notches and keys at buttons, lists, tables and modal widgets, and compares
 * what the stage then shows with what the callbacks wrote down. The fixture puts widgets on
 * `layer`, its gesture helpers feed `input` and move the platform's clock on by frames, and `note`
 * callbacks add words to the shared `log`, so an unwanted callback shows up as an extra entry.
 * Glides and springs run on that clock, so a test advances it before reading where they end.
 */
#include "platform/studio.h"
#include "platform/widgets/button.h"
#include "platform/widgets/spinner.h"
#include "platform/widgets/system_alert.h"
#include "platform/widgets/table_view.h"

namespace palace {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class WidgetTest : protected Studio, public StageTest {
protected:
    WidgetTest() : StageTest({.packDir = packDir()}) {}

    /// 120 by 200 units.
    Handle<Button> addButton(Group& parent, Point center) {
        return parent.add<Button>(
            ButtonOptions{.defaultFile = "halves.png", .overFile = "mask.png", .onRelease = note("fired")}, center);
    }

    /// A window of 400 by 400 onto a narrow strip 1000 high.
    Handle<ScrollView> addList(ScrollViewOptions options = {}) {
        // Overwrites whatever area the caller gave, so the tests' numbers can rest on the same
        // range: 1000 of content less 400 of window leaves 600 to scroll.
        options.area = {0, 0, 400, 400};
        auto list = layer.add<ScrollView>(std::move(options));
        list->content().addBox({20, 1000}, red, {0, 0, ReferencePoint::TopLeft});
        return list;
    }

    /// Presses, and moves over five frames. The finger stays down.
    void pull(Point from, Point to) {
        input.touch(Began, from);
        // Dividing by 5.0 keeps the fraction; with integers the first four steps would stay at
        // `from`. A pull of 100 moves 20 a frame, which is the pace at which a flick is let go.
        for (int step = 1; step <= 5; ++step) {
            input.touch(Moved, from + (to - from) * (step / 5.0));
            platform.advance(frameTime);
        }
    }

    void swipe(Point from, Point to) {
        pull(from, to);
        input.touch(Ended, to);
    }

    std::vector<ShownObject> shown(std::string_view kind) {
        auto objects = stage.shownObjects();
        std::erase_if(objects, [kind](const ShownObject& object) { return object.kind != kind; });
        return objects;
    }

    std::vector<std::string> values(std::string_view kind) {
        std::vector<std::string> found;
        for (const ShownObject& object : shown(kind)) found.push_back(object.value);
        return found;
    }
};

TEST_F(WidgetTest, AButtonLooksPressedWhileTheFingerIsOnItAndFiresOnce) {
    layer.addBox(screenSize, red, screenCenter)->onTap(note("beneath"));
    addButton(layer, {200, 200});
    input.touch(Began, {200, 200});
    EXPECT_THAT(values("image"), testing::Contains("mask.png"));
    // The button spans x from 140 to 260, so 400 is off it. Leaving undoes the pressed look but
    // not the press: coming back and letting go still fires.
    input.touch(Moved, {400, 200});
    EXPECT_THAT(values("image"), ElementsAre("halves.png"));
    input.touch(Moved, {200, 200});
    input.touch(Ended, {200, 200});
    input.tap({200, 200});
    EXPECT_THAT(values("image"), ElementsAre("halves.png"));
    EXPECT_THAT(log, ElementsAre("fired", "fired"));
}

TEST_F(WidgetTest, AButtonFiresOnlyForAWholePressOfItsOwn) {
    const auto button = addButton(layer, {200, 200});
    // A map runs these in the order of their names, so each gesture has to leave the button
    // enabled and no finger down for whichever comes next.
    const std::map<std::string, std::function<void()>> gestures{
        {"slides off",
         [&] {
             swipe({200, 200}, {400, 200});
         }},
        {"slides on",
         [&] {
             swipe({400, 200}, {200, 200});
         }},
        {"slides across",
         [&] {
             // Steps of 76 put the finger at 324, 248, 172, 96 and 20, so two moves fall on the
             // button without a press having begun there.
             swipe({400, 200}, {20, 200});
         }},
        {"is cancelled",
         [&] {
             input.touch(Began, {200, 200}), input.cancelTouches();
         }},
        {"is a second finger",
         [&] {
             input.touch(Began, {200, 200});
             for (const TouchPhase phase : {Began, Ended}) input.touch(phase, {200, 200}, 1);
             input.cancelTouches();
         }},
        {"meets it disabled",
         [&] {
             button->setEnabled(false), input.tap({200, 200}), button->setEnabled(true);
         }},
    };
    for (const auto& [name, gesture] : gestures) {
        gesture();
        EXPECT_THAT(std::exchange(log, {}), IsEmpty()) << name;
        EXPECT_FALSE(button->isPressed()) << name;
    }
}

TEST_F(WidgetTest, ADragOrTheWheelOverAButtonScrollsItsList) {
    TouchEvent last;
    const auto list = addList({.listener = [&](const TouchEvent& touch) { last = touch; }});
    const auto button = addButton(list->content(), {200, 300});
    input.wheel({.position = {200, 300}, .notches = {0, -1}});
    EXPECT_EQ(list->contentPosition(), Point(0, -60));

    // Five moves of 20 shift the list from -60 to -140, which is 80 and not 100: the first 20 go
    // into turning the button's press into a drag. The listener's touch still reports the whole
    // 100.
    pull({200, 300}, {200, 200});
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(list->contentPosition(), Point(0, -140));
    input.touch(Ended, {200, 200});
    EXPECT_EQ(last.travel(), Point(0, -100));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(WidgetTest, AListIsDraggedByItsEmptySpaceWithOneFinger) {
    const auto list = addList({.horizontalScrollDisabled = true});
    pull({300, 300}, {250, 200});
    for (const TouchPhase phase : {Began, Moved, Ended}) input.touch(phase, {300, 20}, 1);
    input.touch(Moved, {250, 190});
    EXPECT_EQ(list->contentPosition(), Point(0, -110));
}

TEST_F(WidgetTest, AFlickGlidesAsFarAsTheFrictionLetsItAndComesToRest) {
    const auto glideWith = [&](double friction) {
        const auto list = addList({.friction = friction});
        // Each call adds another list over the last, and the newest takes the swipe. It drags 100,
        // which is taken off below to leave the glide alone.
        swipe({300, 300}, {300, 200});
        platform.advance(10s);
        EXPECT_EQ(stage.stats().timers, 0);
        return -list->contentPosition().y - 100;
    };
    EXPECT_EQ(glideWith(0), 0);
    // 20 units a frame, shrinking by 0.8 each frame, would add up to 20 * 0.8 / 0.2 = 80, inside
    // the band. At 0.99 the end of the range stops it: 600 less the 100 dragged.
    EXPECT_NEAR(glideWith(0.8), 75, 10);
    EXPECT_EQ(glideWith(0.99), 500);
}

TEST_F(WidgetTest, OnlyABouncingListGivesAtItsEndAndItSpringsBack) {
    for (const bool bounces : {true, false}) {
        const auto list = addList({.isBounceEnabled = bounces});
        pull({300, 100}, {300, 300});
        EXPECT_EQ(list->contentPosition().y > 0, bounces);
        input.touch(Ended, {300, 300});
        platform.advance(1s);
        EXPECT_EQ(list->contentPosition(), Point{});
    }
}

TEST_F(WidgetTest, ALockedListStandsStillAndStillTellsItsListener) {
    std::vector<TouchPhase> phases;
    const auto list = addList({.listener = [&](const TouchEvent& touch) { phases.push_back(touch.phase); }});
    list->setLocked(true, true);
    swipe({300, 300}, {100, 100});
    swipe({450, 300}, {100, 300});  // From outside, so not its own.
    input.wheel({.position = {200, 200}, .notches = {0, -1}});
    platform.advance(1s);
    EXPECT_EQ(list->contentPosition(), Point{});
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Moved, Moved, Moved, Moved, Ended));
}

TEST_F(WidgetTest, TheRangeTakesInThePaddingsAndFollowsTheContent) {
    const auto list = addList({.topPadding = 10, .bottomPadding = 20});
    // The range ends at 400 - (10 + 1000 + 20) = -630, and the sideways -50 is held to 0.
    list->scrollTo({-50, -5000});
    EXPECT_EQ(list->contentPosition(), Point(0, -630));

    list->content().addBox({20, 100}, red, {0, 1000, ReferencePoint::TopLeft});
    list->scrollTo({0, -5000}, 300ms);
    platform.advance(100ms);
    EXPECT_THAT(list->contentPosition().y, testing::AllOf(testing::Lt(-630), testing::Gt(-730)));
    platform.advance(300ms);
    EXPECT_EQ(list->contentPosition(), Point(0, -730));
}

TEST_F(WidgetTest, ATableBuildsOnlyTheRowsInView) {
    const auto table = layer.add<TableView>(ScrollViewOptions{.area = {0, 0, 400, 200}});
    for (int i = 0; i < 100; ++i) {
        // The builder runs when its row comes into view, for rows such as 98 long after the loop,
        // so `i` is captured by value. The label stays with its row when others are deleted.
        table->insertRow(100, [i](Group& row) { row.addText(std::to_string(i), {}, {50, 50}); });
    }
    EXPECT_THAT(values("text"), ElementsAre("0", "1"));
    table->scrollToRow(99);
    EXPECT_THAT(values("text"), ElementsAre("98", "99"));
    table->deleteRow(98);
    EXPECT_THAT(values("text"), testing::UnorderedElementsAre("97", "99"));
    stage.settle();
    EXPECT_LT(stage.stats().objects, 20);
    table->deleteAllRows();
    EXPECT_THAT(values("text"), IsEmpty());
    EXPECT_EQ(table->contentPosition(), Point{});
}

TEST_F(WidgetTest, AnAlertBlocksAllElseUntilItNamesItsButton) {
    const auto alert =
        showSystemAlert(stage, {.title = "提示", .buttons = {"一", "二", "三"}, .listener = [&](int button) {
                                    log.push_back(std::to_string(button));
                                }});
    const auto later = layer.addBox(screenSize, red, screenCenter);
    later->onTap(note("beneath"));
    later->onKey(note("key"));
    input.tap({10, 10});
    input.key({.key = KeyCode::Back});
    // The last text shown is the third button's label; buttons are numbered from 1, hence "3".
    input.tap(shown("text").back().box.center());
    EXPECT_FALSE(alert);
    EXPECT_THAT(log, ElementsAre("3"));
}

TEST_F(WidgetTest, TheActivityIndicatorBlocksInputAndLeavesNothingRunning) {
    addButton(layer, {200, 200});
    const auto indicator = showActivityIndicator(stage);
    input.tap({200, 200});
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(stage.stats().timers, 1);
    indicator.remove();
    input.tap({200, 200});
    EXPECT_THAT(log, ElementsAre("fired"));
    EXPECT_EQ(stage.stats().timers, 0);
}

}  // namespace
}  // namespace palace
