/*
 * Builds the canned motions out of Transition steps, which playSteps runs one by one by starting
 * the next from the onComplete of the last. A motion first puts its target into the starting
 * state, where it needs one, and then hands over its list of steps and the listener. Steps are
 * either absolute or, through moveBy, relative to where the target stands, so a relative path must
 * add up to zero to end at home.
 */
#include "ui/animations.h"

#include <memory>

#include "platform/display/stage.h"
#include "ui/controls.h"

namespace palace::animations {

namespace {

constexpr Easing easeOut = Easing::OutExpo;

Transition scaleTo(double scale, Millis time, Easing easing = Easing::Linear) {
    return {.time = time, .xScale = scale, .yScale = scale, .easing = easing};
}

Transition withAlpha(Transition step, double alpha) {
    step.alpha = alpha;
    return step;
}

Transition delayed(Transition step, Millis delay) {
    step.delay = delay;
    return step;
}

Transition moveBy(double x, double y, Millis time, Easing easing = Easing::Linear) {
    return {.time = time, .x = x, .y = y, .relative = true, .easing = easing};
}

void center(DisplayObject& target) {
    target.setReferencePoint(ReferencePoint::Center);
}

void showFromNothing(DisplayObject& target) {
    target.setVisible(true);
    target.setScale(0);
    center(target);
}

// The target jumps to its displaced start at once and waits there during the delay. With home at x
// 240 and from.x at 480 it starts at 720 and travels back to 240. Home is read after centring, so
// that it is measured from the same point that the step moves.
void slideIn(DisplayObject& target, Point from, Millis time, Millis delay, Listener listener) {
    target.setVisible(true);
    center(target);
    const Point home = target.position();
    target.setPosition({home.x + from.x, home.y + from.y});
    playSteps(target, {{.time = time, .delay = delay, .x = home.x, .y = home.y, .easing = Easing::InQuad}},
              std::move(listener));
}

/// The stamp's blocker. It goes with the stamp's last step, or with the target when that is removed first.
std::shared_ptr<void> blockInput(DisplayObject& target) {
    // The pointer itself is null, but its deleter still runs when the last copy goes, and that
    // removes the blocker. Whoever holds a copy keeps the input blocked.
    return {nullptr, [blocker = addBlocker(target.stage().overlay())](void*) { blocker->remove(); }};
}

}  // namespace

// Takes the first step off the list and lets its onComplete play the rest, replacing any
// onComplete the step had. An empty list calls the listener at once, before this returns, which is
// also how the chain ends.
void playSteps(DisplayObject& target, std::vector<Transition> steps, Listener listener) {
    if (steps.empty()) return listener ? listener() : void();
    Transition step = std::move(steps.front());
    steps.erase(steps.begin());
    step.onComplete = [&target, steps = std::move(steps), listener = std::move(listener)] {
        playSteps(target, steps, listener);
    };
    target.animate(std::move(step));
}

// The steps must not be empty: the listener would then run at once and call this again without
// end. Relative steps that don't add up to zero make the target drift further each round.
void repeatSteps(DisplayObject& target, const std::vector<Transition>& steps) {
    playSteps(target, steps, [&target, steps] { repeatSteps(target, steps); });
}

void apply1(DisplayObject& target, Listener listener, Millis time) {
    center(target);
    const Transition right = moveBy(10, 0, time, easeOut);
    const Transition left = moveBy(-10, 0, time, easeOut);
    playSteps(target, {right, left, right, left}, std::move(listener));
}

void apply2(DisplayObject& target, DropOptions options) {
    center(target);
    const double home = target.y();
    target.setAlpha(1);
    // Fifteen widths above the origin: a target 100 wide starts at -1500. Home was read before
    // this, since the steps lead back to it.
    target.setY(target.width() * 0.5 * -30);
    playSteps(target,
              {{.time = options.time, .delay = options.delay, .y = home + 20},
               {.time = 150ms, .y = home - 10},
               {.time = 100ms, .y = home + 2},
               {.time = 100ms, .y = home - 2},
               {.time = 100ms, .y = home}},
              std::move(options.listener));
}

void apply3(DisplayObject& target, Listener listener) {
    showFromNothing(target);
    playSteps(target,
              {scaleTo(1.1, 300ms, Easing::InQuad), scaleTo(0.9, 100ms), scaleTo(1.05, 100ms), scaleTo(0.95, 100ms),
               scaleTo(1, 100ms)},
              std::move(listener));
}

void apply4(DisplayObject& target, Listener listener, double y) {
    center(target);
    // Both hops count from the y at the call, as the list is built before anything moves: from 400
    // it goes to 420, then 370, then to the given y.
    playSteps(target,
              {{.time = 150ms, .y = target.y() + 20},
               {.time = 150ms, .y = target.y() - 30},
               {.time = 250ms, .y = y, .easing = Easing::InExpo}},
              std::move(listener));
}

void apply5(DisplayObject& target, CrossOptions options) {
    center(target);
    const bool sideways = options.fangxiang == From::Left || options.fangxiang == From::Right;
    const bool forwards = options.fangxiang == From::Left || options.fangxiang == From::Top;
    const double extent = sideways ? screenW : screenH;
    // Half a screen outside the near or far edge. With an extent of 480, coming from the left
    // starts at -240, stops at 240 and leaves at 480 + 240 = 720; coming from the right runs the
    // other way.
    const double start = extent * (forwards ? -0.5 : 1.5);
    sideways ? target.setX(start) : target.setY(start);

    // The starting alpha is left as it is, so the target fades in only if the caller has made it
    // transparent.
    Transition enter{.time = 300ms, .alpha = 1};
    Transition leave{.time = 300ms, .delay = options.delay, .alpha = 0, .easing = Easing::InExpo};
    (sideways ? enter.x : enter.y) = extent / 2;
    (sideways ? leave.x : leave.y) = extent - start;
    playSteps(target, {enter, leave}, std::move(options.listener));
}

void apply6(DisplayObject& target, Listener listener) {
    center(target);
    playSteps(target, {withAlpha(scaleTo(1.5, 100ms), 1), scaleTo(1, 100ms)}, std::move(listener));
}

// Runs in three stages, each started by the one before: the slam from five times the size, the
// jolt, then the fade with the listener. Speed divides the slam and the jolt, so 2 gives 250ms and
// 25ms; the 150ms pause and time1 stay as they are. Speed must be above zero.
void apply7(DisplayObject& target, StampOptions options) {
    target.setScale(5);
    target.setAlpha(0.001);

    // The blocker is made here, with the closure, so touches are stopped from the slam on and not
    // just from the fade.
    const auto fade = target.whileShown([&target, options, blocked = blockInput(target)] {
        std::vector<Transition> steps;
        // With notDisappear the list stays empty, and the listener runs as soon as the jolt is
        // over.
        if (!options.notDisappear) steps.push_back(withAlpha(scaleTo(options.scaleNum, options.time1), 0.001));
        playSteps(target, steps, [listener = options.listener, blocked] {
            if (listener) listener();
        });
    });
    const auto jolt = [&target, options, fade] {
        const Millis time = 50ms / options.speed;
        playSteps(options.parent ? *options.parent : target, {delayed(moveBy(3, 3, time), 150ms), moveBy(-3, -3, time)},
                  fade);
    };
    playSteps(target, {withAlpha(scaleTo(1, 500ms / options.speed, Easing::InExpo), 1)}, jolt);
}

void apply8(DisplayObject& target, Listener listener) {
    center(target);
    playSteps(target, {scaleTo(0.8, 100ms, easeOut), scaleTo(1, 200ms, easeOut)}, std::move(listener));
}

void apply8_1(DisplayObject& target, Listener listener) {
    center(target);
    // The target ends transparent at half size but is not removed; that is left to the listener.
    playSteps(target, {scaleTo(1.5, 1500ms, easeOut), delayed(withAlpha(scaleTo(0.5, 1000ms, easeOut), 0), 1000ms)},
              std::move(listener));
}

void apply9(DisplayObject& target, ShakeOptions options) {
    const Millis time = options.time;
    std::vector<Transition> steps;
    // Passes number loop + 1, so the default of 1 gives two, and only the first waits for the
    // delay.
    for (int pass = 0; pass <= options.loop; ++pass) {
        steps.push_back(delayed(moveBy(-10, 10, time, easeOut), pass == 0 ? options.delay : 0ms));
        steps.push_back(moveBy(10, -10, time, easeOut));
        steps.push_back(moveBy(0, 10, time, easeOut));
        // An absolute step back to the y read before the shake, which undoes the 10 of the step
        // before.
        steps.push_back({.time = time, .y = target.y(), .easing = easeOut});
    }
    playSteps(target, std::move(steps), std::move(options.listener));
}

void apply10(DisplayObject& target, Listener listener, Millis delay) {
    slideIn(target, {screenW, 0}, 500ms, delay, std::move(listener));
}

void apply10_1(DisplayObject& target, Listener listener, Millis delay) {
    slideIn(target, {-screenW, 0}, 500ms, delay, std::move(listener));
}

void apply11(DisplayObject& target, Listener listener) {
    showFromNothing(target);
    playSteps(target, {scaleTo(1.2, 100ms, Easing::InQuad)}, [&target, listener = std::move(listener)] {
        // The listener must leave the target in place, since the settling steps are played on it
        // right after.
        if (listener) listener();
        playSteps(target, {scaleTo(0.9, 100ms), scaleTo(1.05, 50ms), scaleTo(1, 50ms)});
    });
}

void apply12(DisplayObject& target, SlideOptions options) {
    // A flag of 1 starts one screen height above home, and -1 one below it.
    slideIn(target, {0, -options.flag * screenH}, options.time, options.delay, std::move(options.listener));
}

void apply13(DisplayObject& target, Listener listener) {
    target.setVisible(true);
    target.setAlpha(0);
    playSteps(target, {{.time = 150ms, .alpha = 1, .easing = Easing::InQuad}}, std::move(listener));
}

}  // namespace palace::animations
