/*
 * Exercises small game rules by moving the server time and looking at the player's state: the
 * daily clean, resets by name, the choice of a portrait file and the edition name. The time of the
 * login is set first, since the resets are measured from it.
 */
#include <gmock/gmock.h>

#include "core/beauty_portrait.h"
#include "core/daily_resets.h"
#include "core/edition.h"
#include "core/game_fixture.h"
#include "platform/storage/folder.h"

namespace palace {
namespace {

class GameRules : public GameFixture {
protected:
    Seconds at(int day, int hour) const { return game.platform.calendar().toSeconds({2026, 3, day, hour}); }

    PlayerState& data = game.rt.data;
};

TEST_F(GameRules, TheDailyCleanRunsOnceWhenTheHourWraps) {
    game.rt.loginTime_seconds = at(5, 22);
    data.userBeauty[BeautyKey{1}].intimacy = 7;
    data.palaceList = {{.nextInteraction = 500}};

    // A day has passed but the hour is 22 again, so nothing is cleaned yet. At 1 o'clock the hour
    // has gone down from 22, and the clean runs.
    game.setServerNow(at(6, 22));
    cleanData(game);
    EXPECT_EQ(data.turnBoradNum, 0);

    game.setServerNow(at(7, 1));
    cleanData(game);
    EXPECT_EQ(data.userBeauty[BeautyKey{1}].intimacy, 0);
    EXPECT_EQ(data.palaceList.front(), Palace{.interactionsLeft = 3});
    EXPECT_EQ(data.buyTiliCount, game.gSetting.VIPmax.at(0).energyNum);
    // Set back to 0 here, so that a second run in the same hour would show as 3 again.
    EXPECT_EQ(std::exchange(data.turnBoradNum, 0), 3);

    cleanData(game);
    EXPECT_EQ(data.turnBoradNum, 0);
}

TEST_F(GameRules, EachDayChangeResetRunsOnce) {
    std::string ran;
    game.rt.loginTime_seconds = at(5, 8);
    game.setServerNow(at(5, 23));
    dataReduction(game, "plays", [&] { ran += "early"; });

    game.setServerNow(at(6, 9));
    // Each name is tracked by itself: the second "plays" is skipped, and "other" still runs.
    for (const char* name : {"plays", "plays", "other"}) dataReduction(game, name, [&] { ran += name; });
    EXPECT_EQ(ran, "playsother");
}

TEST_F(GameRules, ThePlayersOwnPortraitReplacesTheBuiltInOneOfItsSize) {
    ASSERT_TRUE(game.platform.documents().write("4-1.jpg", "picture"));
    EXPECT_EQ(get_Beauty_ImgStr(game, 4, "4-1.jpg", "-1"), (PortraitFile{"4-1.jpg", ImageFolder::Documents}));
    EXPECT_EQ(get_Beauty_ImgStr(game, 4, "4-2.jpg", "-2"), PortraitFile{"image/harem/beauty/4-2.jpg"});
}

TEST_F(GameRules, TheEditionFollowsTheChannel) {
    EXPECT_EQ(getSdkName(game.rt), "91");
    game.rt.sdkid = Channel::MyCard;
    // With the channel on MyCard the company channel still decides: Other gives qvt, AppStore
    // gives 91.
    game.rt.companyChannel = "Other";
    EXPECT_EQ(getSdkName(game.rt), "qvt");
    game.rt.companyChannel = "AppStore";
    EXPECT_EQ(getSdkName(game.rt), "91");
}

}  // namespace
}  // namespace palace
