/*
 * Pins the rules of the display tree on a real stage: how bounds follow from reference point, size
 * and scale, how objects change parents, what is left of them after removal, and how texts are
 * measured and wrapped. Objects are reached through handles that may outlive them on the stage, so
 * several tests compare the stage's object count before and after to find leaks. Timers and
 * releases take effect when the platform is advanced, which is why checks often follow an advance.
 */
#include <stdexcept>

#include "platform/display/held.h"
#include "platform/missing_assets.h"
#include "platform/stage_fixture.h"

namespace palace {
namespace {

using DisplayTest = StageTest;
using enum ReferencePoint;

TEST_F(DisplayTest, ReferencePointSizeAndScaleCombine) {
    const auto box = layer.addBox({40, 20}, Color::white(), {100, 100, BottomRight});
    EXPECT_EQ(box->screenBounds(), Rect(60, 80, 40, 20));
    // The box hangs by its bottom right corner at 100, 100. A negative scale mirrors it across
    // that point, so it now runs 80 to the right, and the zero leaves it without height.
    box->setScale(-2, 0);
    EXPECT_EQ(box->screenBounds(), Rect(100, 100, 80, 0));
    // A number outside the enum falls back to the centre.
    EXPECT_EQ(anchorOf(static_cast<ReferencePoint>(10)), Point(0.5, 0.5));

    const auto group = layer.addGroup({200, 200});
    group->addBox({20, 20}, Color::white(), {30, 30});
    // An empty group has no extent and must not stretch its parent's bounds to -500.
    group->addGroup({-500, 0});
    EXPECT_EQ(group->screenBounds(), Rect(220, 220, 20, 20));
    group->setReferencePoint(TopCenter);
    // setWidth stretches the content from 20 to 40 and counts towards size(), whereas setScale
    // comes on top and does not: 40 x 20 becomes 80 x 40 on the screen. With TopCenter it hangs
    // from 200, 200, so its left edge is at 160.
    group->setWidth(40);
    group->setScale(2);
    EXPECT_EQ(group->screenBounds(), Rect(160, 200, 80, 40));
    EXPECT_EQ(group->size(), Size(40, 20));
}

TEST_F(DisplayTest, InsertReordersAndReparentsButMakesNoLoop) {
    const auto outer = layer.addGroup();
    const auto inner = outer->addGroup();
    const auto first = outer->addGroup();
    first->toBack();
    EXPECT_THAT(outer->children(), testing::ElementsAre(first, inner));
    // An index beyond the end appends.
    inner->insert(first, 99);
    // Here outer would become a child of its own child. The call is ignored, and outer stays in
    // the layer.
    inner->insert(outer);
    EXPECT_EQ(first->parent(), inner.get());
    EXPECT_EQ(outer->parent(), &layer);
}

TEST_F(DisplayTest, ARemovedObjectIsHarmlessAndIsFreedWithItsLastHandle) {
    const int before = stage.stats().objects;
    {
        const auto panel = layer.addGroup();
        const auto label = panel->addText("宮", {});
        // The label's listener holds the label itself, a cycle that the removal has to break for
        // the object to be freed.
        label->onTap([panel, label] {});
        label->every(10ms, [this, panel] { log.emplace_back("timer"); });
        const std::function<void()> reply = panel->whileShown(note("reply"));
        panel.remove();

        EXPECT_FALSE(label);
        // From here on each call goes to a removed object: the wrapped reply must not run,
        // additions give an empty handle and inserting the label does nothing.
        reply();
        label->setText("殿");
        EXPECT_FALSE(panel->addBox({1, 1}, Color::white()));
        EXPECT_FALSE(panel->after(0ms, note("late")));
        layer.insert(label);
        // Long enough for the 10 ms timer and the late callback to fire if either had survived.
        platform.advance(100ms);
    }
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_EQ(stage.stats().objects, before);
}

TEST_F(DisplayTest, AHeldCallbackIsDroppedOnReleaseSoThatItsCycleBreaks) {
    struct Panel : Group {
        explicit Panel(Parent parent) : Group(parent) {
            // The callback holds its own panel, which would keep the panel alive for good. Held is
            // tied to its owner and empties its value when the owner is released.
            onClosed = [self = Handle{this}] {};
        }
        Held<std::function<void()>> onClosed{*this};
        Held<std::string> title{*this, "殿"};
    };
    const int before = stage.stats().objects;
    Handle<Panel> panel = layer.add<Panel>();
    Handle<Panel> kept = panel;
    EXPECT_TRUE(kept->onClosed);
    panel.remove();
    platform.advance(1ms);
    EXPECT_FALSE(kept->onClosed);
    EXPECT_EQ(*kept->title, "");
    // Two handles still keep the removed panel in memory; it is freed when both are reset.
    EXPECT_GT(stage.stats().objects, before);
    panel.reset();
    kept.reset();
    EXPECT_EQ(stage.stats().objects, before);
}

TEST_F(DisplayTest, AThrowingConstructorLeavesNothingBehind) {
    struct Faulty : Group {
        Faulty(Parent parent, Handle<>& escaped) : Group(parent) {
            // A handle, a listener and a timer all exist by the time the constructor throws. The
            // handle must turn empty, the timer must not run and the child group must go as well.
            escaped = Handle{this};
            addGroup()->onTap([self = Handle{this}] {});
            after(0ms, [] { FAIL(); });
            throw std::runtime_error("bad row");
        }
    };
    const int before = stage.stats().objects;
    Handle<> escaped;
    EXPECT_THROW(layer.add<Faulty>(escaped), std::runtime_error);
    platform.advance(100ms);
    EXPECT_FALSE(escaped);
    EXPECT_EQ(stage.stats().objects, before);
}

TEST_F(DisplayTest, TextIsScaledOnlyWhenMadeAndKeepsItsAnchor) {
    stage.setTextScale(0.5);
    const auto text = layer.addText("皇上", {.size = 25}, {100, 50, CenterRight});
    // Two characters of 25 at half scale make 25.
    EXPECT_DOUBLE_EQ(text->width(), 25);
    text->setFontSize(20);
    text->setText("【皇上】");
    // The later size of 20 is taken unscaled, so four characters are 80 wide. The right edge stays
    // at 100 and the middle at 50, which puts the corner at 20, 38.
    EXPECT_EQ(text->screenBounds(), Rect(20, 38, 80, 24));
    EXPECT_GT(text->measure("a   b"), text->measure("a b"));
}

TEST_F(DisplayTest, TextWraps) {
    // At size 20 a width of 60 holds three characters. A width below one character still puts one
    // on each line, 0 turns wrapping off, and an empty text counts as one line. 一二三，四五 needs three
    // lines because the comma may not begin one and takes 三 along.
    const struct {
        std::string_view text;
        double width;
        int lines;
    } cases[] = {{"一二三四五六", 60, 2}, {"一二三", 5, 3},      {"一\n\n二", 0, 3}, {"一二三\n四", 60, 2}, {"", 60, 1},
                 {"一二三，四五", 60, 3}, {"一二mmm三四", 60, 3}};
    for (const auto& [text, width, lines] : cases) {
        EXPECT_EQ(layer.addText(text, {.size = 20, .wrapWidth = width})->lineCount(), lines) << text;
    }
}

TEST_F(DisplayTest, MissingImagesAndGlyphsAreReportedOnce) {
    for (int i = 0; i < 2; ++i) {
        layer.addImage("image/none.png");
        layer.addText("→￥这\U0001F600", {});
    }
    EXPECT_THAT(platform.missingAssets().all(), testing::ElementsAre(MissingAsset{AssetKind::Image, "image/none.png"},
                                                                     MissingAsset{AssetKind::Glyph, "\U0001F600"}));
    // A missing picture is only reported, but a missing pack folder stops the platform from being
    // made.
    EXPECT_THROW(Platform({.packDir = "/no/such/pack"}), std::runtime_error);
}

TEST_F(DisplayTest, AServerTextShowsAStandInForWhatTheFontsCannotDraw) {
    // A direction override, a control, an emoji and a zero-width joiner, each of which becomes one stand-in.
    const auto sent = layer.addText("甲\u202E乙\x07丙\U0001F600丁\u200D", {.fromServer = true});
    // Equal bounds show that each undrawable character takes the room of exactly one □.
    const auto shown = layer.addText("甲□乙□丙□丁□", {});
    EXPECT_EQ(sent->localBounds(), shown->localBounds());
    EXPECT_EQ(sent->measure("\U0001F600"), shown->measure("□"));
    EXPECT_TRUE(platform.missingAssets().all().empty());
    layer.addText("\U0001F600", {});
    EXPECT_EQ(platform.missingAssets().all().size(), 1U) << "the game's own texts are still held to the fonts";
}

TEST_F(DisplayTest, ShownObjectsLeaveOutTheHiddenAndTheClipped) {
    const auto window = layer.addGroup({100, 100});
    window->setClip(Rect{0, 0, 50, 50});
    window->addText("內", {.size = 20}, {40, 0, TopLeft});
    window->addText("外", {}, {100, 0});
    window->addText("藏", {})->setVisible(false);
    const auto shown = stage.shownObjects();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].value, "內");
    // The clip ends at 150 on the screen and the text runs from 140 to 160, so 10 of its 20 remain
    // visible.
    EXPECT_EQ(shown[0].visibleBox, Rect(140, 100, 10, 24));
}

TEST_F(DisplayTest, OnlyAChangeAsksForANewFrame) {
    const auto clock = layer.addText("12:00", {});
    // Sets the same text on each frame, which must not count as a change.
    clock->onFrame([clock] { clock->setText("12:00"); });
    stage.markDrawn();
    platform.advance(1s);
    EXPECT_FALSE(stage.needsDrawing());
    clock->setColor(Color::black());
    EXPECT_TRUE(stage.needsDrawing());
}

}  // namespace
}  // namespace palace
