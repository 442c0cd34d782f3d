#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/display/group.h"

// The canned motions. Each dies with its target; `listener` runs when the last step ends.
namespace palace::animations {

using Listener = std::function<void()>;

/// Runs the steps one after another.
void playSteps(DisplayObject& target, std::vector<Transition> steps, Listener listener = {});

/// The same, over and over.
void repeatSteps(DisplayObject& target, const std::vector<Transition>& steps);

/// A quick sideways shake.
void apply1(DisplayObject& target, Listener listener = {}, Millis time = 30ms);

struct DropOptions {
    Millis time = 400ms;
    Millis delay = 500ms;
    Listener listener;
};
/// Falls in from far above and bounces.
void apply2(DisplayObject& target, DropOptions options = {});

/// Pops in from nothing with a wobble.
void apply3(DisplayObject& target, Listener listener = {});

/// Hops and falls off the bottom.
void apply4(DisplayObject& target, Listener listener = {}, double y = screenH + 50);

enum class From { Left = 1, Right, Top, Bottom };
struct CrossOptions {
    Millis delay{0};  ///< the pause in the middle
    From fangxiang = From::Left;
    Listener listener;
};
/// Crosses the screen, stopping in the middle.
void apply5(DisplayObject& target, CrossOptions options = {});

/// Flashes large and settles.
void apply6(DisplayObject& target, Listener listener = {});

struct StampOptions {
    Handle<DisplayObject> parent;  ///< jolts in the target's place
    double scaleNum = 1;           ///< the scale that it fades to
    Millis time1 = 1000ms;         ///< the fade
    bool notDisappear = false;
    double speed = 1;
    Listener listener;
};
/// Slams on like a seal, jolts and fades. The screen takes no touch meanwhile.
void apply7(DisplayObject& target, StampOptions options = {});

/// Dips as if pressed.
void apply8(DisplayObject& target, Listener listener = {});

/// Swells slowly, waits and shrinks away.
void apply8_1(DisplayObject& target, Listener listener = {});

struct ShakeOptions {
    Millis time = 40ms;
    Millis delay{0};
    int loop = 1;  ///< passes after the first
    Listener listener;
};
/// Shakes aslant.
void apply9(DisplayObject& target, ShakeOptions options = {});

/// Slides in from the right.
void apply10(DisplayObject& target, Listener listener = {}, Millis delay = 0ms);
/// Slides in from the left.
void apply10_1(DisplayObject& target, Listener listener = {}, Millis delay = 0ms);

/// Pops in quickly. `listener` runs at the peak, not at the end.
void apply11(DisplayObject& target, Listener listener = {});

struct SlideOptions {
    Millis time = 200ms;
    Millis delay{0};
    int flag = 1;  ///< screen heights above its place; -1 comes from below
    Listener listener;
};
/// Slides in from above or below.
void apply12(DisplayObject& target, SlideOptions options = {});

/// Fades in.
void apply13(DisplayObject& target, Listener listener = {});

}  // namespace palace::animations
