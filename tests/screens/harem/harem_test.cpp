#include <gtest/gtest.h>

#include "help/guide.h"
#include "playtest/session.h"
#include "rules/harem/palaces.h"
#include "screens/harem/actions.h"
#include "screens/harem/grass_sheet_info.h"
#include "screens/harem/scenes.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

// What a journey cannot set up: an open guide, and player states that the realm gives no veteran.
namespace palace::harem {
namespace {

class Harem : public testing::Test {
protected:
    void enterAsVeteran() {
        session.run("login veteran");
        game().rt.noticeStatus = 2;
        gotoScene(game(), scene::hub);
        session.wait(600ms);
        session.tap({440, 330});
        session.run("until scene harem.haremMap");
    }

    void tapHole() {
        session.run("until image help/16.png");
        session.wait(600ms);
        session.tap(session.find("image", "help/16.png").at(0).box.center());
    }

    void tapDialog(const std::string& line) {
        session.run("until text " + line);
        session.wait(100ms);
        session.tap(screenCenter);
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    BeautyKey heroineKey() { return palaceAt(player(), 1).beauty.value(); }
    Beauty& heroine() { return player().userBeauty.at(heroineKey()); }

    playtest::Session session;
};

TEST_F(Harem, TheGuideLeadsThroughThePromotionAndBackToTheHub) {
    session.run("login new");
    gotoScene(game(), scene::hub);
    tapHole();
    session.run("until scene harem.haremMap");
    session.run("expect no image lookAll.png");

    tapHole();
    session.run("until scene harem.ligong.concubineTitle_view");
    tapHole();
    session.run("expect text 60/60");
    tapHole();
    tapDialog("為 常在");
    EXPECT_FALSE(game().help.isOpen(1));
    session.wait(200ms);
    session.tap(screenCenter);

    tapDialog("謝陛下隆恩");
    tapHole();
    session.run("until scene harem.haremMap");
    tapHole();
    tapDialog("刺客來歷不明");
    session.run("expect scene harem.concubineSeatScene");
    tapHole();
    session.run("until scene viewMainScene");
}

TEST_F(Harem, APromotionReportsTheOpenChapter) {
    enterAsVeteran();
    game().help.guide[1] = game().help.tempGuide[1] = 0;
    request_4015(game(), heroineKey(), [](int) {});
    session.wait(100ms);
    EXPECT_NE(session.wire().last("4015")->fields.at("Guide").find(R"("1":1)"), std::string::npos);
    EXPECT_FALSE(game().help.isOpen(1));
}

TEST_F(Harem, ADemotionThatNamesNoRankLeadsToTheSixth) {
    enterAsVeteran();
    heroine().titleId = 9;
    session.run(R"(answer 4017 {"Stat":1})");
    int rank = 0;
    request_4017(game(), heroineKey(), [&rank](int reached) { rank = reached; });
    session.wait(100ms);
    EXPECT_EQ(rank, 6);
    EXPECT_EQ(heroine().titleId, 6);
}

TEST_F(Harem, AnEmptiedPalaceFreesItsBeauty) {
    enterAsVeteran();
    const Beauty& former = heroine();
    heroine().intimacy = 40;
    sendOccupant(game(), 1, {}, [] {});
    session.wait(100ms);
    session.run("expect request 4002 PalacePos=1 BeautyID=0");
    EXPECT_FALSE(former.isConcubine());
    EXPECT_EQ(former.intimacy, 0);
    session.run("expect mirror");
}

TEST_F(Harem, TheRealmRefusesWhatTheScreensWouldNotSend) {
    enterAsVeteran();
    const BeautyKey novice = palaceAt(player(), 3).beauty.value();
    const auto expectRefusal = [this](const std::string& message) {
        session.run("until text " + message);
        session.wait(1500ms);
    };
    sendOccupant(game(), 2, novice, [] {});
    expectRefusal("已有寢宮");
    sendOccupant(game(), 1, novice, [] {});
    expectRefusal("已有佳麗居住");
    sendOccupant(game(), 4, novice, [] {});
    expectRefusal("尚未建成");
    request_4015(game(), novice, [](int) {});
    expectRefusal("禮儀值不足");
    request_4017(game(), novice, [](int) {});
    expectRefusal("無須退位");
    session.run("expect mirror");
}

TEST_F(Harem, ThePickerSaysSoWhenNobodyIsFree) {
    enterAsVeteran();
    std::erase_if(player().userBeauty, [](const auto& owned) { return !owned.second.isConcubine(); });
    gotoScene(game(), seatPickerScene, {.currentBtnType = PickerTab::AllBeauties, .palaceIndex = 2});
    session.run("until text 暫無可入住的佳麗");
    session.run("expect no image enterHost.png");
}

TEST(GrassSheet, NumbersItsFramesByTheirNamesAsText) {
    EXPECT_EQ(grassSheetInfo::getFrameIndex("10.png"), 2);
    EXPECT_EQ(grassSheetInfo::getFrameIndex("11.png"), std::nullopt);
    EXPECT_EQ(grassSheetInfo::getSheet().frames.at(5).size, Size(504, 268));
}

}  // namespace
}  // namespace palace::harem
