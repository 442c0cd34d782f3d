#include "core/legacy/local_player.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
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

TEST(LocalPlayer, ANewPlayerStartsWithTheOldGamesOpening) {
    Platform platform;
    LocalPlayer player{platform.documents(), {}};
    player.init(platform.device());
    const LocalRecord& record = *player.data;

    EXPECT_EQ(record.deviceID, platform.device().deviceId());
    EXPECT_EQ(std::tuple(record.king.level, record.king.blank, record.king.stamina, record.king.silver),
              std::tuple(1, " ", 100, 2000));
    EXPECT_EQ(std::tuple(record.cost.isDouble, record.cost.gold, record.cost.energy), std::tuple(true, 300, 5));
    EXPECT_EQ(std::tuple(record.levy.times, record.levy.timesMax, record.levy.compelLevyTimes), std::tuple(5, 5, 5));
    EXPECT_EQ(std::tuple(record.lookfor.luck, record.foreignOffice.lv, record.foreignOffice.card),
              std::tuple(90, 1, std::nullopt));
    EXPECT_EQ(record.ministerBattleArray[1], MinisterKey{2});
    EXPECT_EQ(record.userMinister.at(MinisterKey{2}).id, 17);
    EXPECT_EQ(record.galleryDetail.minister, (std::vector{1, 17}));

    // Only the first draw tier counts the day's draws.
    EXPECT_EQ(record.mall.examination[0].timesDay, 0);
    EXPECT_EQ(std::tuple(record.mall.draft[1].time1, record.mall.draft[1].timesDay), std::tuple(-1, std::nullopt));
    EXPECT_EQ(std::tuple(record.mall.draft[2].time1, record.mall.draft[2].timesDay), std::tuple(0, std::nullopt));

    EXPECT_EQ(record.achieveJudgeValue.front(), (std::pair<std::string, Amount>{"continueLogin", 1}));
    EXPECT_EQ(record.achieveJudgeValue.at(22), (std::pair<std::string, Amount>{"ministerDeblockingNum", 2}));
    EXPECT_EQ(record.achieveJudgeValue.back().first, "giftGold");
    EXPECT_EQ(record.mapCount.at(4).size(), 6);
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
