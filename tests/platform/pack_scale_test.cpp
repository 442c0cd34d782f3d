/*
 * Reads one painted picture from a folder in three states: with its pack.json, with neither
 * pack.json nor an image folder, and with an image folder alone.
 */
#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/studio.h"

namespace palace {
namespace {

class PackScale : public testing::Test, protected Studio {
protected:
    // Builds a new Platform on each call, so the folder is read afresh after a test has changed
    // it.
    double widthOfHalves() const { return Platform{{.packDir = packDir()}}.stage().imageSize("halves.png").width; }
};

TEST_F(PackScale, APackThatDeclaresNothingIsReadAtOneAndAFolderWithoutImagesIsNoPack) {
    const double declared = widthOfHalves();
    std::filesystem::remove(packDir() / "pack.json");
    EXPECT_THROW(widthOfHalves(), std::runtime_error);

    std::filesystem::create_directory(packDir() / "image");
    EXPECT_EQ(widthOfHalves(), 2 * declared);
}

}  // namespace
}  // namespace palace
