/*
 * Steps the platform's clock by hand and checks what timers, transitions and sprites have done by
 * then. Callbacks write into the fixture's log, so order and number of calls can be compared. The
 * last test separates running time, which stops while suspended, from the wall clock, which goes
 * on.
 */
#include "platform/stage_fixture.h"

namespace palace {
namespace {

using TimeTest = StageTest;
using testing::ElementsAre;

TEST_F(TimeTest, TimersFireInDueOrderAndMayCancelThemselves) {
    layer.after(30ms, note("late"));
    // Even a delay of 0 set from inside a timer waits for the next advance, so a timer that sets
    // itself again cannot hold up a frame.
    layer.after(5ms, [this] { layer.after(0ms, note("next frame")); });
    Task repeating;
    // Ticks come at 10 and 20 ms. The second makes the log 2 long and cancels the timer from its
    // own callback, so at 30 ms just "late" follows.
    repeating = layer.every(10ms, [&] {
        log.emplace_back("tick");
        if (log.size() == 2) repeating.cancel();
    });
    platform.advance(frameTime);
    EXPECT_THAT(log, ElementsAre("tick", "tick", "late"));
    platform.advance(frameTime);
    EXPECT_EQ(log.back(), "next frame");
}

TEST_F(TimeTest, AShortTimerCatchesUp) {
    const Task timer = layer.every(20ms, note("tick"), 96);
    // 1900 / 20 gives 95 ticks in a single advance. The next second has room for 50 more, but the
    // limit of 96 leaves one.
    platform.advance(1900ms);
    EXPECT_EQ(log.size(), 95U);
    platform.advance(1s);
    EXPECT_EQ(log.size(), 96U);
    EXPECT_FALSE(timer);
}

TEST_F(TimeTest, TransitionsRunTogetherAndEndOnTheirTargets) {
    const auto group = layer.addGroup({10, 0});
    group->animate({.time = 200ms, .x = 110, .easing = Easing::InQuad});
    group->animate({.time = 100ms, .delay = 200ms, .x = 5, .relative = true, .onComplete = note("moved")});
    group->animate({.time = 1ms, .alpha = 0.3, .easing = Easing::OutExpo, .onComplete = note("faded")});
    group->animate({.time = 200ms, .y = 100, .tag = "drop", .onComplete = note("dropped")});
    EXPECT_EQ(group->alpha(), 1);

    platform.advance(100ms);
    // Half of the time with InQuad is a quarter of the way: 10 + 100 * 0.25 = 35.
    EXPECT_NEAR(group->x(), 35, 1e-6);
    stage.cancelTransitions("drop");
    platform.advance(200ms);
    // The relative move starts after its delay from where the first one ended: 110 + 5 = 115.
    EXPECT_EQ(group->x(), 115);
    // Cancelled at half time, so y stays at 50 and "dropped" is not logged.
    EXPECT_NEAR(group->y(), 50, 1e-6);
    EXPECT_EQ(group->alpha(), 0.3);
    EXPECT_THAT(log, ElementsAre("faded", "moved"));
    EXPECT_EQ(stage.stats().transitions, 0);
}

TEST_F(TimeTest, ASpritePlaysItsOrderForItsLoops) {
    const auto sprite = layer.addSprite(SpriteSheet::grid("sheet.png", {10, 10}, 2, 4),
                                        {.frames = {1, 4, 3}, .time = 300ms, .loops = 2});
    sprite->onEnd(note("end"));
    platform.advance(100ms);
    // Starts over from the first frame. Three frames in 300 ms last 100 ms each; after two loops
    // the sprite stays on its last frame, 3.
    sprite->play();
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i, platform.advance(100ms)) frames.push_back(sprite->frame());
    EXPECT_THAT(frames, ElementsAre(1, 4, 3, 1, 4, 3, 3, 3));
    EXPECT_THAT(log, ElementsAre("end"));
}

TEST_F(TimeTest, OnlyTheWallClockRunsWhileSuspended) {
    std::vector<Lifecycle> events;
    platform.onLifecycle([&](Lifecycle event) { events.push_back(event); });
    const Seconds start = platform.wallClock();
    layer.after(2s, note("timer"));
    platform.advance(1s);
    platform.suspend();
    // A second suspend changes nothing and is not reported.
    platform.suspend();
    platform.advance(1h);
    platform.resume();
    EXPECT_EQ(platform.runningTime(), 1s);
    // 1 s before and 3600 s during the suspension. The 2 s timer has not fired, as just 1 s of
    // running time has passed.
    EXPECT_EQ(platform.wallClock(), start + 3601);
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_THAT(events, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume));
}

}  // namespace
}  // namespace palace
