#include "platform/window/shrink.h"

#include <array>

#include <gtest/gtest.h>

namespace palace {
namespace {

using Bgra = std::array<int, 4>;

Bgra bgra(Pixel pixel) {
    return {pixel.b, pixel.g, pixel.r, pixel.a};
}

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

TEST(Shrink, EachPixelIsTheAverageOfWhatItCovers) {
    const SurfacePtr checks = surfaceOf(4, {white, black, white, black, black, white, black, white});
    const SurfacePtr halved = shrink(*checks, 2, 1);
    ASSERT_TRUE(halved);
    EXPECT_EQ(bgra(pixelsOf(*halved)[0]), (Bgra{128, 128, 128, 255}));
    EXPECT_EQ(bgra(pixelsOf(*halved)[1]), (Bgra{128, 128, 128, 255}));

    // Three to two: each takes one pixel whole and half of the middle one.
    const SurfacePtr three = surfaceOf(3, {white, black, black});
    EXPECT_EQ(bgra(pixelsOf(*shrink(*three, 2, 1))[0]), (Bgra{170, 170, 170, 255}));
}

TEST(Shrink, ATransparentNeighbourThinsAColourAndDoesNotDarkenIt) {
    const SurfacePtr edge = surfaceOf(3, {red, clear, blue});
    const SurfacePtr shrunk = shrink(*edge, 2, 1);
    EXPECT_EQ(bgra(pixelsOf(*shrunk)[0]), (Bgra{0, 0, 255, 170}));
    EXPECT_EQ(bgra(pixelsOf(*shrunk)[1]), (Bgra{255, 0, 0, 170}));
}

TEST(Shrink, NeverGrows) {
    const SurfacePtr one = surfaceOf(1, {red});
    EXPECT_FALSE(shrink(*one, 2, 1));
    EXPECT_FALSE(shrink(*one, 0, 1));
}

}  // namespace
}  // namespace palace
