#include <gtest/gtest.h>

#include "bake/art/bitmap.h"
#include "base/install_paths.h"

// The game's own pictures as the pack holds them, where one is drawn over another or rows stand closer together
// than their pictures are high.
namespace palace::bake {
namespace {

Bitmap packed(std::string_view path) {
    return Bitmap::load(std::filesystem::path{defaultPackDir()} / path);
}

TEST(GameArt, TheClaimedStampShowsNowhereAroundTheButtonsThatCoverIt) {
    const Bitmap stamp = packed("image/recharge/yilingqu.png");
    ASSERT_GT(stamp.inkBounds().width, 0);
    for (const char* path : {"image/mailScene/button/get.png", "image/mailScene/button/get_over.png",
                             "image/mailScene/button/notGet.png"}) {
        SCOPED_TRACE(path);
        const Bitmap button = packed(path);
        // The two stand on one centre, so they must be alike in size for their pixels to meet.
        ASSERT_EQ(stamp.bounds().width, button.bounds().width);
        ASSERT_EQ(stamp.bounds().height, button.bounds().height);
        int showing = 0;
        for (int y = 0; y < stamp.bounds().height; ++y) {
            for (int x = 0; x < stamp.bounds().width; ++x) {
                if (stamp.alphaAt(x, y) != 0 && button.alphaAt(x, y) != 255) ++showing;
            }
        }
        EXPECT_EQ(showing, 0) << "pixels of the stamp beside the button";
    }
}

TEST(GameArt, APiratePrizeRowLeavesAClearFootUnderTheRowBelowIt) {
    // The rows' backgrounds are 175 high, and the rows 169 apart.
    constexpr int height = 175 * packScale;
    constexpr int rowStep = 169 * packScale;
    const Bitmap row = packed("image/activity/wokou/other/prize_row.png");
    EXPECT_EQ(row.bounds().height, height);
    const PixelBox ink = row.inkBounds();
    EXPECT_LE(ink.y + ink.height, rowStep);
}

}  // namespace
}  // namespace palace::bake
