/*
 * Shrinks tiny hand-made surfaces and compares the resulting pixels with averages worked out by
 * hand. Sources are built by surfaceOf() or directly with SDL, and results are turned into four
 * integers by bgra() so that IsNear can allow for rounding. The cases cover plain averaging,
 * transparency, palettes and colour keys, and sizes for which there is no result.
 */
#include "platform/window/shrink.h"

#include <array>

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace palace {
namespace {

using Bgra = std::array<int, 4>;

Bgra bgra(Pixel pixel) {
    return {pixel.b, pixel.g, pixel.r, pixel.a};
}

// The height follows from the count: 8 pixels at width 4 make 2 rows. The count must be a multiple
// of the width.
SurfacePtr surfaceOf(int width, std::initializer_list<Pixel> pixels) {
    SurfacePtr surface = makeSurface(width, static_cast<int>(pixels.size()) / width);
    std::ranges::copy(pixels, pixelsOf(*surface).begin());
    return surface;
}

constexpr Pixel red{0, 0, 255, 255};
constexpr Pixel blue{255, 0, 0, 255};
constexpr Pixel clear{0, 0, 0, 0};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel black{0, 0, 0, 255};

MATCHER_P(IsNear, expected, "") {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // One step of difference is allowed in each channel, since an average such as 127.5 may be
        // rounded either way.
        if (std::abs(arg[i] - expected[i]) > 1) return false;
    }
    return true;
}

TEST(Shrink, EachPixelWeighsWhatItCovers) {
    // The rows are white, black, white, black and the reverse, so each 2 by 2 block holds two of
    // both: 510 / 4 = 127.5.
    const SurfacePtr checks = surfaceOf(4, {white, black, white, black, black, white, black, white});
    const SurfacePtr halved = shrink(*checks, 2, 1);
    ASSERT_TRUE(halved);
    EXPECT_THAT(bgra(pixelsOf(*halved)[0]), IsNear(Bgra{128, 128, 128, 255}));
    EXPECT_THAT(bgra(pixelsOf(*halved)[1]), IsNear(Bgra{128, 128, 128, 255}));

    // Three to two: the first takes in white and black, the second only black.
    const SurfacePtr shrunk = shrink(*surfaceOf(3, {white, black, black}), 2, 1);
    // By area the first pixel is two thirds white, 170. The bounds are wide so that other
    // weightings of the two neighbours pass as well.
    EXPECT_GT(pixelsOf(*shrunk)[0].g, 60);
    EXPECT_LT(pixelsOf(*shrunk)[0].g, 195);
    EXPECT_THAT(bgra(pixelsOf(*shrunk)[1]), IsNear(Bgra{0, 0, 0, 255}));

    // Below half, the average of all that it covers, which the bilinear filter would skip.
    const SurfacePtr stripes = surfaceOf(8, {white, white, white, black, black, black, black, black});
    // Each result covers four pixels. The first has three white and one black: 765 / 4 = 191.25.
    EXPECT_THAT(bgra(pixelsOf(*shrink(*stripes, 2, 1))[0]), IsNear(Bgra{191, 191, 191, 255}));
    EXPECT_THAT(bgra(pixelsOf(*shrink(*stripes, 2, 1))[1]), IsNear(Bgra{0, 0, 0, 255}));
}

TEST(Shrink, ATransparentNeighbourThinsAColourAndDoesNotDarkenIt) {
    const SurfacePtr edge = surfaceOf(3, {red, clear, blue});
    const SurfacePtr shrunk = shrink(*edge, 2, 1);
    for (const auto& [pixel, colour] : {std::pair{pixelsOf(*shrunk)[0], red}, {pixelsOf(*shrunk)[1], blue}}) {
        // The colour must be the full red or blue whatever the alpha came to. Averaging the
        // channels without regard to alpha would mix in the black of the clear pixel.
        EXPECT_THAT(bgra(pixel), IsNear(bgra(Pixel{colour.b, colour.g, colour.r, pixel.a})));
        EXPECT_GT(pixel.a, 60);
        EXPECT_LT(pixel.a, 195);
    }
}

// Greyscale and palette pictures load with a palette, and a picture with one transparent colour with a colour key.
TEST(Shrink, APaletteOrAColourKeyGivesTheColoursAndTheHoles) {
    const SurfacePtr indexed{SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 8, SDL_PIXELFORMAT_INDEX8)};
    const std::array<SDL_Color, 3> palette{{{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}}};
    SDL_SetPaletteColors(indexed->format->palette, palette.data(), 0, palette.size());
    // The indices pair up as red with red, and blue with the transparent entry. The second pair
    // gives full blue at half alpha, 127.5.
    std::ranges::copy(std::array<std::uint8_t, 4>{0, 0, 1, 2}, static_cast<std::uint8_t*>(indexed->pixels));
    const SurfacePtr fromPalette = shrink(*indexed, 2, 1);
    ASSERT_TRUE(fromPalette);
    EXPECT_THAT(bgra(pixelsOf(*fromPalette)[0]), IsNear(bgra(red)));
    EXPECT_THAT(bgra(pixelsOf(*fromPalette)[1]), IsNear(Bgra{255, 0, 0, 128}));

    const SurfacePtr keyed{SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24)};
    // Copying the bytes in one go works because the surface is a single row; with more rows the
    // pitch would have to be respected.
    std::ranges::copy(std::array<std::uint8_t, 6>{0, 255, 0, 0, 0, 255}, static_cast<std::uint8_t*>(keyed->pixels));
    // The first pixel is the green key and so a hole; the second is blue, which leaves blue at
    // half alpha.
    SDL_SetColorKey(keyed.get(), SDL_TRUE, SDL_MapRGB(keyed->format, 0, 255, 0));
    const SurfacePtr fromKey = shrink(*keyed, 1, 1);
    ASSERT_TRUE(fromKey);
    EXPECT_THAT(bgra(pixelsOf(*fromKey)[0]), IsNear(Bgra{255, 0, 0, 128}));
}

TEST(Shrink, NeverGrows) {
    const SurfacePtr one = surfaceOf(1, {red});
    // A width larger than the source, or of zero, gives an empty pointer and no surface.
    EXPECT_FALSE(shrink(*one, 2, 1));
    EXPECT_FALSE(shrink(*one, 0, 1));
}

}  // namespace
}  // namespace palace
