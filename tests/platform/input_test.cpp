/*
 * Lays pads on a stage, sends touches, taps, keys and text through `input`, and compares what the
 * handlers wrote to `log`, in order. Pads added later lie on top and are asked first. An event
 * goes on to what lies beneath until a handler consumes it, while a running touch stays with the
 * object that took it unless it is handed over.
 */
#include <array>

#include <fmt/format.h>

#include "platform/stage_fixture.h"

namespace palace {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public StageTest {
protected:
    // The pad is invisible but can be hit. Around the centre at (240, 400) it covers 190 to 290 by
    // 390 to 410.
    static Handle<Box> addPad(Group& group) { return group.addBox({100, 20}, Color::clear(), screenCenter); }

    void logTouches(DisplayObject& object, const std::string& name) {
        object.onTouch([this, name](const TouchEvent& event) {
            constexpr std::array phases{"began", "moved", "ended", "cancelled"};
            // The names must stand in the order of TouchPhase, as the phase is the index. `start`
            // stays where the touch began, so a touch moved to 0 still reads "from 240".
            log.push_back(
                fmt::format("{} {} from {}", name, phases.at(static_cast<std::size_t>(event.phase)), event.start.x));
        });
    }
};

TEST_F(InputTest, TouchAndTapAreConsumedApart) {
    addPad(layer)->onTap(note("covered"));
    addPad(layer)->onTap(note("tap"));
    addPad(layer)->onTouch(note("touch"));
    addPad(layer)->onTap([] { return false; });
    addPad(layer);
    // From the top: the bare pad lets everything by, the next declines the tap, and the third
    // takes the touch as it begins and ends, hence two entries. The tap still goes on to the pad
    // below, which consumes it before "covered".
    input.tap(screenCenter);
    EXPECT_THAT(log, ElementsAre("touch", "touch", "tap"));
}

TEST_F(InputTest, WhatIsHit) {
    const struct {
        const char* name;
        std::function<void(Group&, Box&)> arrange;
        bool hit;
    } cases[] = {
        {"fading in", [](Group& group, Box&) { group.setAlpha(0); }, true},
        {"hidden", [](Group& group, Box&) { group.setVisible(false); }, false},
        {"turned away", [](Group&, Box& pad) { pad.setRotation(90); }, false},
        {"mirrored", [](Group&, Box& pad) { pad.setXScale(-1); }, true},
        {"flat", [](Group&, Box& pad) { pad.setYScale(0); }, false},
        {"clipped",
         [](Group& group, Box&) {
             group.setClip(Rect{0, 0, 250, 800});
         },
         false},
        {"veiled", [this](Group&, Box&) { addPad(layer)->swallowInput(); }, false},
    };
    for (const auto& [name, arrange, hit] : cases) {
        log.clear();
        layer.clear();
        const auto group = layer.addGroup();
        // The handler sits on the group, so a hit on the pad inside must reach its parent.
        group->onTap(note("tap"));
        arrange(*group, *addPad(*group));
        // The tap falls at x = 280. Turned by 90 degrees the pad covers only 230 to 250, and the
        // clip ends at 250, so both miss; mirroring about the centre changes nothing.
        input.tap(screenCenter + Point{40, 0});
        EXPECT_EQ(!log.empty(), hit) << name;
    }
}

TEST_F(InputTest, NeitherADragNorAClosedPanelPassesATapOn) {
    addPad(layer)->onTap(note("tap"));
    input.touch(Began, screenCenter);
    input.touch(Moved, screenCenter + Point{30, 0});
    // It ends where it began, but the 30 units travelled in between make it a drag.
    input.touch(Ended, screenCenter);
    // Whether the panel goes at the start or at the end of the touch, the pad now uncovered must
    // not get the tap.
    for (const TouchPhase closesOn : {Began, Ended}) {
        const auto panel = addPad(layer);
        panel->onTouch([=](const TouchEvent& event) {
            if (event.phase == closesOn) panel.remove();
        });
        input.tap(screenCenter);
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(InputTest, ATouchIsHandedOverInMidDragWhileAnotherKeepsItsFocus) {
    const auto map = layer.addGroup();
    const auto button = addPad(*map);
    logTouches(*map, "map");
    logTouches(*button, "button");
    button->onTouch([&](const TouchEvent& event) {
        // The logging handler was added first, so "moved" is written before the button is
        // cancelled. The map then gets a "began" with the original start, and the end of the
        // touch.
        if (event.phase == Moved) input.handOver(event, *map);
    });
    input.touch(Began, {240, 400}, 1);
    input.touch(Began, {250, 400}, 2);
    input.touch(Moved, {0, 0}, 1);
    input.touch(Ended, {0, 0}, 1);
    // Touch 2 is still held by the button, and suspending cancels it.
    platform.suspend();
    EXPECT_THAT(log, ElementsAre("button began from 240", "button began from 250", "button moved from 240",
                                 "button cancelled from 240", "map began from 240", "map ended from 240",
                                 "button cancelled from 250"));
}

TEST_F(InputTest, KeysGoToTheFocusFirst) {
    const auto field = layer.addGroup();
    field->onKey([](const KeyEvent& event) { return event.key == KeyCode::Enter; });
    field->onTextInput([this](const TextInputEvent& event) { log.push_back(event.text); });
    field->onBlur(note("blur"));
    layer.addGroup()->onKey(note("screen"));
    input.setKeyboardFocus(field);
    input.key({.key = KeyCode::Enter});
    input.text({.text = "朕"});
    // The field handles only Enter, so this key goes on to the other group.
    input.key({.key = KeyCode::Back});
    input.setKeyboardFocus({});
    // Clearing the focus has blurred the field, and with no focus the text goes nowhere.
    input.text({.text = "lost"});
    EXPECT_THAT(log, ElementsAre("朕", "screen", "blur"));
}

}  // namespace
}  // namespace palace
