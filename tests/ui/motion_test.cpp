/*
 * Checks the timing of the animation presets and the playing, placing and data of sprite effects.
 * Presets run on a plain box whose home is known, and effects are made from the game's tables and
 * then played or placed. Time passes through wait, and the results are read from the objects, from
 * callbacks and from the platform's list of missing assets.
 */
#include "platform/missing_assets.h"
#include "rules/effects/effect_tables.h"
#include "ui/animations.h"
#include "ui/effects/sprite_effect.h"
#include "ui/toolkit_fixture.h"

namespace palace {
namespace {

using namespace animations;
using testing::AllOf, testing::ElementsAre, testing::Ge, testing::Le;

class Motion : public ToolkitFixture {
protected:
    // This place is the home that the preset test expects its target to return to.
    Handle<Box> addTarget() { return screen().addBox({50, 50}, Color::white(), {100, 200}); }
};

TEST_F(Motion, APresetCallsBackOnceOnTimeAndLeavesItsTargetAtHome) {
    using Preset = std::function<void(DisplayObject&, Listener)>;
    // Each time is the preset's whole length with these options. For apply9 the delay takes 500 of
    // the 980 ms, which leaves 480 ms for two loops.
    const std::pair<Millis, Preset> presets[] = {
        {120ms, [](auto& target, auto done) { apply1(target, done); }},
        {1350ms, [](auto& target, auto done) { apply2(target, {.listener = done}); }},
        {700ms, [](auto& target, auto done) { apply3(target, done); }},
        {450ms, [](auto& target, auto done) { apply7(target, {.notDisappear = true, .speed = 2, .listener = done}); }},
        {980ms, [](auto& target, auto done) { apply9(target, {.delay = 500ms, .loop = 2, .listener = done}); }},
        {500ms, [](auto& target, auto done) { apply10(target, done); }},
        {100ms, [](auto& target, auto done) { apply11(target, done); }},
        {200ms, [](auto& target, auto done) { apply12(target, {.flag = -1, .listener = done}); }},
    };
    for (const auto& [time, preset] : presets) {
        SCOPED_TRACE(time.count());
        const auto target = addTarget();
        const Millis start = platform.runningTime();
        // Collecting the time of each call lets one matcher check both the count and the moment. A
        // 120 ms preset may call between 119 and 162 ms, and the wait of 2 s outlasts even the
        // latest allowed call, 1350 x 1.35 = 1822.5 ms.
        std::vector<double> calls;
        preset(*target, [&] { calls.push_back((platform.runningTime() - start).count()); });
        wait(2s);
        // Each step ends on a whole frame, so a chain of short ones runs late.
        EXPECT_THAT(calls, ElementsAre(AllOf(Ge(time.count() - 1), Le(time.count() * 1.35))));
        EXPECT_NEAR(target->x(), 100, 1e-6);
        EXPECT_NEAR(target->y(), 200, 1e-6);
        EXPECT_EQ(target->xScale(), 1);
    }
}

// The first three targets go while the stamp still blocks, the last after it has ended by itself.
// Just the target is removed and not the parent box, so the block must follow the target.
TEST_F(Motion, AStampBlocksTheScreenUntilItEndsOrItsTargetGoes) {
    for (const Millis removedAfter : {100ms, 600ms, 1200ms, 2000ms}) {
        const auto target = addTarget();
        apply7(*target, {.parent = addTarget()});
        wait(removedAfter);
        EXPECT_EQ(screenTakesTap(), removedAfter > 1750ms);
        target.remove();
        wait(250ms);
        EXPECT_TRUE(screenTakesTap()) << removedAfter.count();
    }
}

// Both effects count into the same number, so a final count of one shows that the endless effect
// did not report an end.
TEST_F(Motion, AnEffectPlaysItsFramesInOrderAndRemovesItselfUnlessItIsEndless) {
    int endings = 0;
    const auto once = Create_Sprite(game, screen(), 1, {.speed = 2, .onEnd = [&] { ++endings; }});
    const auto endless = Create_Sprite(game, screen(), 4, {.endless = true, .onEnd = [&] { ++endings; }});
    EXPECT_DOUBLE_EQ(endless->xScale(), 2.1);
    once->newPlay();
    endless->play();

    std::vector<int> frames;
    // The effect removes itself, so its handle is tested before each reading. The limit of one
    // second ends the loop should the effect stay.
    for (; once && platform.runningTime() < 1s; wait(1ms)) {
        if (frames.empty() || frames.back() != once->frame()) frames.push_back(once->frame());
    }
    // The order comes from the effect's own data, as 4 stands before 3. Seven frames in about 350
    // ms make 50 ms a frame at speed 2.
    EXPECT_EQ(frames, (std::vector{1, 2, 4, 3, 5, 6, 7}));
    EXPECT_NEAR(platform.runningTime().count(), 350, 20);
    wait(2s);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(endless);
}

// Compared as text, "10" comes before "2", so the order of the names differs from the order of the
// numbers.
TEST_F(Motion, APackedEffectFindsItsFramesByTheirNamesInTextOrder) {
    EXPECT_EQ(game.gSetting.get<EffectTables>().effects.at(1003).frames.at(1), 10);
    const auto walker = Create_Sprite(game, screen(), 1003);
    walker->play();
    wait(150ms);
    EXPECT_EQ(walker->frame(), 2);
}

TEST_F(Motion, AnEffectIsShiftedByItsOffsetHoweverItIsPlaced) {
    const auto [dx, dy] = game.gSetting.get<EffectTables>().effects.at(1000).offset;
    const Point offset{dx, dy};
    // With an offset of zero the checks below would pass without showing that a shift takes place.
    ASSERT_NE(offset, Point{});
    using Placing = std::function<void(DisplayObject&)>;
    const std::pair<const char*, Placing> ways[] = {
        {"setPosition",
         [](DisplayObject& effect) {
             effect.setPosition({200, 480});
         }},
        {"setX and setY",
         [](DisplayObject& effect) {
             effect.setX(200);
             effect.setY(480);
         }},
        {"place",
         [](DisplayObject& effect) {
             effect.place({200, 480});
         }},
        {"moveBy",
         [](DisplayObject& effect) {
             effect.moveBy({200, 480});
         }},
    };
    // Position must give back what the caller set, while the place on the screen includes the
    // offset. A way that left the offset out, or added it to the position, would fail one of the
    // two checks.
    for (const auto& [way, place] : ways) {
        const auto effect = Create_Sprite(game, screen(), 1000);
        place(*effect);
        EXPECT_EQ(effect->position(), (Point{200, 480})) << way;
        EXPECT_EQ(effect->localToScreen({}), (Point{200, 480} + offset)) << way;
    }

    // A transition is one more way to move an effect, and it must end at the same shifted place.
    // The wait is twice its length, so it has ended by then.
    const auto moved = Create_Sprite(game, screen(), 1000);
    moved->animate({.time = 100ms, .x = 200, .y = 480});
    wait(200ms);
    EXPECT_EQ(moved->localToScreen({}), (Point{200, 480} + offset)) << "moved by a transition";
}

// The effects made here are not looked at one by one: a picture that cannot be found is expected
// in the platform's list, which must be empty at the end.
TEST_F(Motion, EveryEffectThatASkillNamesExistsAndEverySheetHoldsItsCells) {
    for (const auto& skill : game.gSetting.ministerSkillNew) Create_Sprite(game, screen(), skill.skillImg);
    for (const auto& skill : game.gSetting.beautySkill) Create_Sprite(game, screen(), skill.skillImg);
    for (const auto& [number, row] : game.gSetting.get<EffectTables>().effects) {
        Create_Sprite(game, screen(), number);
        EXPECT_TRUE(row.sound.empty() || soundNamed(row.sound)) << number;
        // Numbers from 1000 up skip the size check. The lower ones must have an image exactly as
        // large as their row says, as cells cut from a sheet of another size would be misplaced.
        if (number >= 1000) continue;
        EXPECT_EQ(platform.stage().imageSize("animations/res/" + row.imgName), Size(row.width, row.height)) << number;
    }
    EXPECT_THAT(platform.missingAssets().all(), testing::IsEmpty());
}

}  // namespace
}  // namespace palace
