/*
 * Puts pictures, text, boxes, masks and clips on a stage, draws it, and judges the pixels that
 * come out and the bytes that the textures take. Most tests read two points beside the screen's
 * centre through the platform; others draw the same stage into a surface in memory with a renderer
 * of their own. Textures are made while drawing, so a byte count means something only after a read
 * or a render. The retained-frame tests draw one stage with two renderers, and the retained one
 * must be rendered before the two frames are compared.
 */
#include <fstream>
#include <functional>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/missing_assets.h"
#include "platform/studio.h"
#include "platform/window/renderer.h"

namespace palace {
namespace {

MATCHER_P(LooksLike, color, "") {
    // The differences of the three channels are summed and alpha is ignored: 5 off in each makes
    // 15 and passes, one more in any makes 16 and fails.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 16;
}

// Bases are built in the order listed, so Studio is complete before packDir() is called for
// StageTest's argument. Swapping the two would break that.
class DrawingTest : protected Studio, public StageTest {
protected:
    DrawingTest() : StageTest({.packDir = packDir()}) {}

    // Both points lie well inside halves.png, which reaches 60 units to each side of the centre:
    // red on its left half, blue on its right.
    Color left() { return platform.colorAt(screenCenter - Point{20, 0}); }
    Color right() { return platform.colorAt(screenCenter + Point{20, 0}); }
};

TEST_F(DrawingTest, AnImageIsMirroredTurnedFadedGreyedAndCut) {
    const auto group = layer.addGroup(screenCenter);
    const auto image = group->addImage("halves.png");
    EXPECT_EQ(image->size(), Size(120, 200));
    // The size is known before anything is decoded; the first look at a pixel, just below, is what
    // makes the texture.
    EXPECT_EQ(platform.textureBytes(), 0U);
    EXPECT_THAT(left(), LooksLike(red));
    image->setXScale(-1);
    EXPECT_THAT(left(), LooksLike(blue));
    // Turned by 170 degrees, the left point falls about 19.7 units to the right of the group's
    // centre, and the mirroring takes it back to the picture's red half. Half of 255 over black is
    // then 128.
    group->setRotation(170);
    group->setAlpha(0.5);
    EXPECT_THAT(left(), LooksLike(Color{128, 0, 0}));
    group->setAlpha(1);
    image->setGreyscale(true);
    // Red counts for 0.299 of the brightness, and 0.299 * 255 is 76.
    EXPECT_THAT(left(), LooksLike(Color::grey(76)));
    image->setGreyscale(false);
    // Only the right half is left, so the point is blue whichever way the picture is mirrored.
    image->setPart({60, 0, 60, 200});
    EXPECT_THAT(left(), LooksLike(blue));
}

TEST_F(DrawingTest, APictureIsDecodedAtThePixelsThatShowIt) {
    // Four bytes a pixel at one pixel a unit: 96,000 bytes.
    const std::size_t bytesAtOne = std::size_t{4} * 120 * 200;
    const auto group = layer.addGroup(screenCenter);
    group->addImage("halves.png");
    EXPECT_THAT(left(), LooksLike(red));
    EXPECT_EQ(platform.textureBytes(), bytesAtOne);
    group->setScale(1.2);  // As a pop-up swells when it opens: drawn a little enlarged, and not decoded again.
    EXPECT_THAT(left(), LooksLike(red));
    EXPECT_EQ(platform.textureBytes(), bytesAtOne);

    // Now 180 by 300 pixels are needed, 216,000 bytes, which is 9/4 of the first count. The
    // smaller texture is replaced, or its bytes would be counted too.
    group->setScale(1.5);
    EXPECT_THAT(right(), LooksLike(blue));
    EXPECT_EQ(platform.textureBytes(), bytesAtOne * 9 / 4);
    // Scale 3 asks for 360 by 600 pixels, but the texture stops at 240 by 400.
    group->setScale(3);
    EXPECT_THAT(right(), LooksLike(blue));
    EXPECT_EQ(platform.textureBytes(), 4 * bytesAtOne);  // The pack's own two pixels a unit, and no more.
    // A picture that shrinks again keeps its larger texture, so going back and forth costs no
    // decoding.
    group->setScale(1);
    EXPECT_THAT(left(), LooksLike(red));
    EXPECT_EQ(platform.textureBytes(), 4 * bytesAtOne);
}

TEST_F(DrawingTest, AWindowMadeSmallerDecodesItsPicturesSmaller) {
    // The film has 240 by 400 pixels for a stage of 480 by 800 units, half a pixel a unit, so the
    // picture needs 60 by 100.
    const std::size_t bytesAtHalf = std::size_t{4} * 60 * 100;
    const auto image = layer.addImage("halves.png", screenCenter);
    const SurfacePtr film = makeSurface(240, 400);
    // The renderer draws into the film's memory, so the film is declared first and destroyed last.
    const RendererPtr output{SDL_CreateSoftwareRenderer(film.get())};
    Renderer window{*output, stage};
    window.render({120, 200, 240, 400});  // As a window of 480 by 800 would show it.
    EXPECT_EQ(window.textureBytes(), 4 * bytesAtHalf);

    image->setScale(1.1);  // Swelling for a moment, in a window of 240 by 400.
    // This render is needed between the two scales: without it the swollen size would never be
    // drawn, and the picture would be decoded at 60 by 100.
    window.render();
    image->setScale(1);
    window.render();
    // Decoded once, swollen: at the 0.55 pixels a unit that it showed at, which the software renderer copies pixel for
    // pixel.
    EXPECT_EQ(window.textureBytes(), std::size_t{4} * 66 * 110);
}

TEST_F(DrawingTest, ATextShowsItsColourAndItsNewOne) {
    // With black behind it, whatever brightness is found comes from the text.
    layer.addBox(screenSize, Color::black(), screenCenter);
    const auto text = layer.addText("一一", {.size = 120}, screenCenter);
    const SurfacePtr film = makeSurface(240, 400);
    const RendererPtr output{SDL_CreateSoftwareRenderer(film.get())};
    Renderer window{*output, stage};
    // The brightest of each channel is that of a pixel that the text covers whole.
    const auto brightest = [&] {
        window.render();
        // The maximum is taken for each channel apart, so the test need not know where the strokes
        // lie, and their blended edges don't count.
        Color most = Color::clear();
        for (const Pixel& pixel : pixelsOf(*film))
            most = {std::max(most.r, int{pixel.r}), std::max(most.g, int{pixel.g}), std::max(most.b, int{pixel.b})};
        return most;
    };
    // One text object takes the colours in turn, each after it has been drawn in the one before.
    // Blue at alpha 128 over black leaves 128 in the blue channel.
    for (const auto& [color, shown] : std::vector<std::pair<Color, Color>>{{{50, 148, 50}, {50, 148, 50}},
                                                                           {red, red},
                                                                           {blue.withAlpha(128), {0, 0, 128}},
                                                                           {Color::white(), Color::white()}}) {
        text->setColor(color);
        EXPECT_THAT(brightest(), LooksLike(shown)) << color.r << "," << color.g << "," << color.b << "," << color.a;
    }
}

TEST_F(DrawingTest, AJpegIsDecodedAtThePixelsThatShowItAndABrokenOneIsReported) {
    const SurfacePtr halves{IMG_Load((packDir() / "halves.png").c_str())};
    ASSERT_EQ(IMG_SaveJPG(halves.get(), (packDir() / "halves.jpg").c_str(), 95), 0);
    std::filesystem::copy_file(packDir() / "halves.jpg", packDir() / "broken.jpg");
    // Forty bytes end within a JPEG's headers, so the file exists but holds no picture data.
    std::filesystem::resize_file(packDir() / "broken.jpg", 40);

    const auto image = layer.addImage("halves.jpg", screenCenter);
    EXPECT_THAT(left(), LooksLike(red));
    EXPECT_THAT(right(), LooksLike(blue));
    EXPECT_EQ(platform.textureBytes(),
              std::size_t{4} * 120 * 200);  // Half the pack's pixels, as the library decoded it.
    image->setScale(1.3);                   // Decoded at six eighths, and shrunk the rest of the way.
    EXPECT_THAT(left(), LooksLike(red));
    EXPECT_THAT(right(), LooksLike(blue));
    // Scale 1.3 needs 156 by 260 pixels. Five eighths of 240 by 400 would give 150 by 250, too
    // few; six eighths give 180 by 300.
    EXPECT_EQ(platform.textureBytes(), std::size_t{4} * 156 * 260);
    image->setScale(3);
    EXPECT_THAT(right(), LooksLike(blue));
    EXPECT_EQ(platform.textureBytes(), std::size_t{4} * 240 * 400);
    image->setScale(8);  // Past the pack's pixels and the output's edges: the part that shows is stretched.
    // At scale 8 these points, 239 units from the centre, fall about 30 units from the middle of
    // the unscaled picture, one in each half.
    EXPECT_THAT(platform.colorAt({1, 400}), LooksLike(red));
    EXPECT_THAT(platform.colorAt({479, 400}), LooksLike(blue));

    // Were it left in place, its red would show where the broken picture draws nothing.
    image->remove();
    layer.addImage("broken.jpg", screenCenter);
    EXPECT_THAT(left(), LooksLike(Color::black()));
    EXPECT_EQ(platform.missingAssets().all().size(), 1U);
}

TEST_F(DrawingTest, MasksAndClipsHide) {
    layer.addBox(screenSize, blue, screenCenter);
    const auto group = layer.addGroup(screenCenter);
    group->addBox(screenSize, red);
    group->setMask("mask.png");
    // The mask lets half of the red through here: 128 of red, and 127 of the blue behind. At the
    // right point it lets none through.
    EXPECT_THAT(left(), LooksLike(Color{128, 0, 127}));
    EXPECT_THAT(right(), LooksLike(blue));
    // At a tenth of its width, the mask meets the left point 200 of its own units from its centre,
    // beyond what it lets through.
    group->setMaskScale(0.1, 1);
    EXPECT_THAT(left(), LooksLike(blue));
    // The offset isn't scaled: the right point now lies 3 units left of the mask's centre, 30 in
    // the mask's own units, where half shows.
    group->setMaskOffset({23, 0});
    EXPECT_THAT(right(), LooksLike(Color{128, 0, 127}));

    group->clearMask();
    // The clip is in the group's own coordinates, from 0 to 50 across, so it holds the right point
    // and not the left.
    group->setClip(Rect{0, -50, 50, 100});
    EXPECT_THAT(left(), LooksLike(blue));
    EXPECT_THAT(right(), LooksLike(red));
}

TEST_F(DrawingTest, ATrimmedFrameLiesWhereItWasCutFrom) {
    // The whole frame reaches 50 units to each side of the centre. With 50 trimmed at the left and
    // 30 at the top, the 40 by 40 piece covers 0 to 40 across and -20 to 20 down, cut from the
    // blue half.
    const SpriteFrame frame{.source = {60, 0, 40, 40}, .trim = {50, 30}, .size = {100, 100}};
    layer.addSprite({.path = "halves.png", .frames = {frame}}, {}, screenCenter);
    EXPECT_THAT(left(), LooksLike(Color::black()));
    EXPECT_THAT(right(), LooksLike(blue));
}

TEST_F(DrawingTest, AnOverwrittenCaptureShowsItsNewContent) {
    // Both turns write the same path, so a texture or a size kept from the first would show red,
    // or 60 where 100 is expected.
    for (const auto& [color, side] : {std::pair{red, 60}, {blue, 100}}) {
        const auto model = layer.addBox({side, side}, color, {50, 50});
        // The stream is a temporary: it closes the file at the end of this statement, before the
        // image reads it.
        std::ofstream{platform.options().documentsDir / "portrait.jpg"}
            << platform.captureJpeg(model->screenBounds()).value();
        const auto portrait = layer.add<Image>("portrait.jpg", ImageFolder::Documents);
        portrait->setPosition(screenCenter);
        EXPECT_EQ(portrait->size(), model->size());
        EXPECT_THAT(left(), LooksLike(color));
    }
}

/// A window's frame, drawn again only where it changed, against the same frame drawn whole.
class RetainedFrameTest : public DrawingTest {
protected:
    RetainedFrameTest() { retained.keepDrawingOnOutput(true); }

    /// The pixels of the two frames that differ by more than a filter's rounding.
    int differences() {
        // Only the reference is rendered here. A test renders `retained` first, or its film still
        // shows the state before the change.
        reference.render();
        int count = 0;
        const auto shown = pixelsOf(*film);
        const auto whole = pixelsOf(*referenceFilm);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto apart = [](int a, int b) { return std::abs(a - b) > 8; };
            // A pixel counts once however many channels differ; 100 against 108 passes, against
            // 109 it counts.
            count += apart(shown[i].r, whole[i].r) || apart(shown[i].g, whole[i].g) || apart(shown[i].b, whole[i].b);
        }
        return count;
    }

    static constexpr std::int64_t allPixels = 240 * 400;
    // Surfaces, then their SDL renderers, then the renderers that use those: destruction runs the
    // other way, so nothing outlives what it draws on.
    SurfacePtr film = makeSurface(240, 400);
    SurfacePtr referenceFilm = makeSurface(240, 400);
    RendererPtr output{SDL_CreateSoftwareRenderer(film.get())};
    RendererPtr referenceOutput{SDL_CreateSoftwareRenderer(referenceFilm.get())};
    Renderer retained{*output, stage, TextureCache::defaultBudget, true};
    Renderer reference{*referenceOutput, stage};
};

TEST_F(RetainedFrameTest, OnlyWhatChangedIsDrawnAgainAndTheFrameStaysWhole) {
    layer.addBox(screenSize, Color::grey(60), screenCenter);
    const auto mover = layer.addBox({40, 40}, red, {100, 100});
    const auto masked = layer.addGroup({240, 600});
    masked->addBox({200, 200}, blue);
    masked->setMask("mask.png");
    const auto label = layer.addText("大臣", {.size = 30}, {360, 100});
    const auto word = layer.addText("殿", {.size = 30}, {360, 500});
    EXPECT_TRUE(retained.render());
    EXPECT_EQ(retained.pixelsDrawn(), allPixels);
    // With nothing changed, the second render reports that it drew nothing.
    EXPECT_FALSE(retained.render());
    EXPECT_EQ(retained.pixelsDrawn(), 0);

    // The last step of a move, once the window has drawn the one before.
    const auto moveToItsEnd = [&] {
        // The move takes 100 ms. It is drawn at 50 ms, and the next advance goes to 150 ms, past
        // its end, so the stage must still ask for a drawing although the animation is over.
        mover->animate({.time = 100ms, .x = 30, .relative = true});
        platform.advance(50ms);
        retained.render();
        stage.markDrawn();
        platform.advance(100ms);
        EXPECT_TRUE(stage.needsDrawing());
    };

    // A change of order may draw everything again; the others draw about what they touch.
    const std::vector<std::pair<std::function<void()>, bool>> changes{
        {[&] { mover->moveBy({7, 3}); }, true},    {[&] { masked->setMaskOffset({30, 0}); }, true},
        {[&] { mover->toBack(); }, false},         {[&] { label->remove(); }, true},
        {[&] { mover->toFront(); }, false},        {[&] { masked->setAlpha(0.5); }, true},
        {[&] { mover->setVisible(false); }, true}, {[&] { mover->setVisible(true); }, true},
        {[&] { word->setText("宮"); }, true},      {moveToItsEnd, true},
    };
    // The changes build on one another, so their order matters: `toBack` puts the mover behind the
    // opaque backdrop, where it vanishes, and `toFront` brings it back.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto& [change, isSmall] = changes[i];
        change();
        EXPECT_TRUE(retained.render()) << i;
        if (isSmall) {
            // The bound is 48,000 pixels. The mover covers about 20 by 20 on the film, and the
            // masked box at most 100 by 100.
            EXPECT_LT(retained.pixelsDrawn(), allPixels / 2) << i;
        }
        EXPECT_EQ(differences(), 0) << i;
    }
}

TEST_F(RetainedFrameTest, WhatMovesUnderAnOpaquePictureIsNotDrawn) {
    layer.addBox(screenSize, Color::grey(60), screenCenter);
    const auto hidden = layer.addBox({40, 40}, red, screenCenter);
    const auto cover = layer.addImage("halves.png", screenCenter);
    retained.render();
    // The box now covers 230 to 270 by 390 to 430, still within the picture's 180 to 300 by 300 to
    // 500.
    hidden->moveBy({10, 10});
    EXPECT_FALSE(retained.render());
    hidden->moveBy({100, 0});  // Out from under it.
    EXPECT_TRUE(retained.render());
    EXPECT_EQ(differences(), 0);
    // Half transparent, the picture hides nothing any more, so the box must show through it when
    // it returns.
    cover->setAlpha(0.5);
    hidden->moveBy({-100, 0});
    EXPECT_TRUE(retained.render());
    EXPECT_EQ(differences(), 0);
}

TEST_F(RetainedFrameTest, BoxesThatMeetBetweenPixelsLeaveNoGap) {
    layer.addBox(screenSize, Color::white(), screenCenter);
    // Edges at 150.5 and 50.7 pixels, as a dark frame around a hole has them.
    for (const Rect& box : {Rect{0, 0, 480, 301}, Rect{0, 301, 101.4, 499}, Rect{101.4, 301, 378.6, 499}})
        layer.addBox(box.size(), Color::black().withAlpha(102), box.center());
    retained.render();
    const auto pixels = pixelsOf(*film);
    // The two columns lie on either side of the upright edge at 50.7 and cross the level one at
    // 150.5; the row further down crosses the upright one.
    for (const int x : {10, 200}) {
        for (int y = 0; y < 400; ++y)
            EXPECT_LT(int{pixels[static_cast<std::size_t>(y * 240 + x)].r}, 200) << x << "," << y;
    }
    for (int x = 0; x < 240; ++x) EXPECT_LT(int{pixels[static_cast<std::size_t>(300 * 240 + x)].r}, 200) << x;
}

TEST_F(DrawingTest, BrokenAndOutsideImagesAreReported) {
    // A PNG's signature and header take 33 bytes, so the picture's size survives the cut and its
    // pixels don't.
    std::filesystem::resize_file(packDir() / "halves.png", 40);
    layer.addImage("halves.png", screenCenter);
    EXPECT_THAT(left(), LooksLike(Color::black()));
    EXPECT_EQ(platform.missingAssets().all().size(), 1U);
    // The mask lies in the pack, but neither an absolute path nor one that climbs out and comes
    // back in may reach it.
    EXPECT_FALSE(stage.hasImage((packDir() / "mask.png").string()));
    EXPECT_FALSE(stage.hasImage((".." / packDir().filename() / "mask.png").string()));
}

}  // namespace
}  // namespace palace
