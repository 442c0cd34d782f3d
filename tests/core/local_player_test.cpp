#include "core/legacy/local_player.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/storage/folder.h"

namespace palace::legacy {
namespace {

TEST(LocalPlayer, InitStartsOver) {
    Platform platform;
    LocalPlayer player{platform.documents(), {}};
    player.init(platform.device());
    player.data->userMinister.clear();
    player.init(platform.device());

    EXPECT_EQ(player.data->userMinister.at(MinisterKey{2}).att[Attribute::Defence], 59);
    EXPECT_EQ(player.data->achieveJudgeValue.size(), 41);
    EXPECT_EQ(player.data->strongholdCount.at(15).size(), 20);
}

TEST(LocalPlayer, VerifiesTheShortOrTheLongDigest) {
    const auto shortDigest = "8c519b078c5d43cc755bba2d89c76eac38e72592";
    const auto longDigest = "dc5de09aba9eaf59c3decfc06912ccb0016398aa";
    Platform platform;
    const CheckSettings settings;
    LocalPlayer player{platform.documents(), settings};
    player.init(platform.device());
    EXPECT_FALSE(player.verify(shortDigest));

    ASSERT_TRUE(platform.documents().write(settings.fileName, "{}"));
    EXPECT_TRUE(player.verify(shortDigest));
    EXPECT_FALSE(player.verify(longDigest));
    player.data->hashStatus = 1;
    EXPECT_TRUE(player.verify(longDigest));
    EXPECT_FALSE(player.verify(shortDigest));
}

}  // namespace
}  // namespace palace::legacy
