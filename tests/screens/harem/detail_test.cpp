/*
 * Tests a beauty's detail page: leaving a palace, the page laid over another screen, the rank
 * plate, and the serving panel where books, pills and other beauties are fed to her. The fixture
 * goes through the hub to the harem map. Tests then arrange palaces, ranks or stock in the player
 * data and open the page, either as a scene of its own with gotoScene() or as a layer with
 * openBeautyDetail(). Requests are compared field by field, with the record cleared just before
 * the tap that sends them.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "rules/harem/palaces.h"
#include "screens/harem/detail/beauty_detail.h"
#include "screens/harem/scenes.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

// What a journey cannot reach: the heroine in another palace, and the detail laid over another screen.
namespace palace::harem {
namespace {

class BeautyDetail : public testing::Test {
protected:
    void SetUp() override {
        session.run("login veteran");
        game().rt.noticeStatus = 2;
        gotoScene(game(), scene::hub);
        session.wait(600ms);
        session.tap({440, 330});
        session.run("until scene harem.haremMap");
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    BeautyKey heroine() { return player().mainBeautyId.value(); }

    playtest::Session session;
};

TEST_F(BeautyDetail, NeitherTheHeroineInAnotherPalaceNorAnotherBeautyInTheFirstLeaves) {
    // The first palace is cleared before anyone is seated, so that the heroine can move to the
    // second and another beauty can take her place.
    emptyPalace(player(), 1);
    seatBeauty(game().gSetting, player(), heroine(), 2);
    const auto other = std::ranges::find_if(player().userBeauty, [](const auto& owned) {
        return owned.second.beautyid != mainBeautyConfigId && !owned.second.isConcubine();
    });
    // Without such a beauty the test ends here, ahead of the dereference below.
    ASSERT_NE(other, player().userBeauty.end());
    seatBeauty(game().gSetting, player(), other->first, 1);
    // Two cases that differ in one condition each: the right beauty in the wrong palace, then the
    // wrong beauty in the right one. Both must be refused.
    for (const auto& [key, position] : {std::pair{heroine(), 2}, std::pair{other->first, 1}}) {
        gotoScene(game(), beautyDetailScene, {.id = key, .seatIndex = 1, .palaceIndex = position});
        session.run("until scene harem.beautyInfo.beautyInfo_view");
        session.wait(500ms);
        session.run("forget");
        session.run("tap image button/out.png");
        session.run("expect text 無法退宮");
        // The question that would confirm the leaving must not come up either, so the refusal
        // happens before it.
        session.run("expect no text 退宮後親密度將變為：");
        session.run("expect no request 4002");
        // Gives the first refusal's message time to go, or the second case could pass on the old
        // text.
        session.wait(1500ms);
    }
}

TEST_F(BeautyDetail, LaidOverAnotherScreenItOffersNothingAndItsBackButtonRemovesOnlyItself) {
    gotoScene(game(), scene::hub);
    session.wait(600ms);
    // Laid over the current scene instead of replacing it, which is why the scene is still
    // viewMainScene after the back button.
    openBeautyDetail(game(), *game().platform.scenes().current(), heroine());
    session.wait(100ms);
    for (const char* hidden : {"button/shengxing.png", "button/serve.png", "button/out.png"}) {
        session.run(std::string{"expect no image "} + hidden);
    }
    session.run("tap image button/jineng.png");
    session.run("expect text ( 已裝備 )");
    // The skill tab shows what she has equipped, but offers no button to change it.
    session.run("expect no image huanjineng.png");
    session.run("expect no image button/out.png");
    session.run("tap image back1.png");
    session.wait(100ms);
    session.run("expect no image title/concubineInfo.png");
    session.run("expect scene viewMainScene");
}

TEST_F(BeautyDetail, HerRankPlateIs120By47UnderHerCardAndDrawnInThoseProportionsAsServingShowsIt) {
    for (const int rank : {1, 3, 9}) {
        player().userBeauty.at(heroine()).titleId = rank;
        gotoScene(game(), beautyDetailScene, {.id = heroine(), .seatIndex = 1, .palaceIndex = 1});
        session.run("until scene harem.beautyInfo.beautyInfo_view");
        session.wait(500ms);
        const std::string path = fmt::format("image/harem/others/ligong/{}.png", rank);
        const auto onDetail = session.find("image", path);
        ASSERT_EQ(onDetail.size(), 1U) << rank;
        EXPECT_EQ(onDetail.front().box.width, 120) << rank;
        EXPECT_EQ(onDetail.front().box.height, 47) << rank;

        // So that her rank's name keeps its shape there.
        const auto probe = game().platform.scenes().current()->addImage(path);
        // A throwaway copy of the picture gives its own size. It is removed at once, because the
        // count of two further down would otherwise include it.
        const Size drawn = probe->naturalSize();
        probe->remove();
        // 120 / 47 is about 2.553, so a picture of clearly different proportions would look
        // stretched in the plate's box.
        EXPECT_NEAR(drawn.width / drawn.height, 120.0 / 47, 0.005) << rank;

        session.run("tap image button/serve.png");
        // Over the detail's own
        const auto onServing = session.find("image", path);
        ASSERT_EQ(onServing.size(), 2U) << rank;
        // The last match is the one drawn on top, and it uses the picture's own size rather than
        // 120 by 47.
        EXPECT_EQ(onServing.back().box.width, drawn.width) << rank;
        EXPECT_EQ(onServing.back().box.height, drawn.height) << rank;
    }
}

TEST_F(BeautyDetail, EtiquetteBooksAloneLeaveHerLevelAndPlayNoLevelUp) {
    gotoScene(game(), beautyDetailScene, {.id = heroine(), .seatIndex = 1, .palaceIndex = 1});
    session.run("until scene harem.beautyInfo.beautyInfo_view");
    session.wait(500ms);
    session.run("tap image button/serve.png");
    session.run("tap image prop/68.png");
    session.run("forget");
    session.run("tap image button/sure.png");
    session.run("until text 侍奉成功");
    // Level, experience and attack go out as they were, with no beauty consumed and no pills; the
    // single book is the one thing counted.
    session.run("expect request 4008 BeautyID=3 Level=1 Exp=0 Att=143 Consume= ExpPills=0 Etiquette=1");
    session.run("expect no sound music/upgrade.wav");
    EXPECT_EQ(player().userBeauty.at(heroine()).etiquetteExp, 6050);
    session.run("expect mirror");
}

TEST_F(BeautyDetail, TheTapThatReachesTheCapIsTakenAndTheServingGoesOutAtTheCapWithNoExperience) {
    gotoScene(game(), beautyDetailScene, {.id = heroine(), .seatIndex = 1, .palaceIndex = 1});
    session.run("until scene harem.beautyInfo.beautyInfo_view");
    session.wait(500ms);
    session.run("tap image button/serve.png");
    // This one beauty alone lifts her from 1 to 45, and the pills below cover the rest of the way
    // to 49.
    session.run("tap image beauty/7");
    session.run("expect text 等級：1 → 45");
    int pills = 0;
    // Taps until the preview shows the cap. The bound of 98 ends the loop if that level is never
    // reached, and the expectation after it then fails.
    while (pills < 98 && session.find("text", "等級：1 → 49").empty()) {
        session.run("tap image prop/9.png");
        ++pills;
    }
    session.run("expect text 0/5070");
    // One tap too many on purpose. It is left out of the pills counter, so the request below also
    // proves that the refused pill was not added.
    session.run("tap image prop/9.png");
    session.run("expect text 佳麗已達等級上限");
    session.wait(1500ms);

    // Looks the material up by its beautyid of 7 to learn the key under which this account owns
    // it, which is what the request names.
    const auto material =
        std::ranges::find(player().userBeauty, 7, [](const auto& owned) { return owned.second.beautyid; });
    ASSERT_NE(material, player().userBeauty.end());
    const BeautyKey materialKey = material->first;
    session.run("forget");
    session.run("tap image button/sure.png");
    // The serving waits for this warning to be confirmed, so the request goes out only after the
    // second button.
    session.run("until text 所選侍女中有四星以上的佳麗，");
    session.run("tap image queding2.png");
    session.run("until text 侍奉成功");
    // 143 + 11.44 x 48, rounded up
    session.run(fmt::format("expect request 4008 BeautyID=3 Level=49 Exp=0 Att=693 Consume={}; ExpPills={} Etiquette=0",
                            materialKey.value, pills));
    session.wait(1200ms);
    session.run("expect mirror");
}

TEST_F(BeautyDetail, TheServingListTurnsItsPageHoweverFarTheDragDrifts) {
    const auto spare = std::ranges::find_if(player().userBeauty, [](const auto& owned) {
        return owned.second.beautyid != mainBeautyConfigId && !owned.second.isConcubine();
    });
    ASSERT_NE(spare, player().userBeauty.end());
    const Beauty copy = spare->second;
    // Three copies under new keys lengthen the list enough for a second page.
    for (const Amount key : {9001, 9002, 9003}) player().userBeauty[BeautyKey{key}] = copy;
    gotoScene(game(), beautyDetailScene, {.id = heroine(), .seatIndex = 1, .palaceIndex = 1});
    session.run("until scene harem.beautyInfo.beautyInfo_view");
    session.wait(500ms);
    session.run("tap image button/serve.png");
    session.run("expect text 1/ 2");
    // The finger moves 250 to the left but 300 down, so the drag is more vertical than horizontal
    // and must still turn the page. The way back drifts as well, 150 to the right and 230 up.
    session.drag({400, 450}, {150, 750}, 300ms);
    session.wait(400ms);
    session.run("expect text 2/ 2");
    session.drag({150, 650}, {300, 420}, 300ms);
    session.wait(400ms);
    session.run("expect text 1/ 2");
}

TEST_F(BeautyDetail, WithNothingToServeTheListSaysSoUnderItsOwnHeading) {
    // Removes the three sources of material in turn: every other beauty, the pills and the
    // etiquette books. Taking exactly the counted number leaves none.
    std::erase_if(player().userBeauty, [this](const auto& owned) { return owned.first != heroine(); });
    player().treasure.take(item::beautyPill, player().treasure.count(item::beautyPill));
    player().treasure.take(item::etiquette, player().treasure.count(item::etiquette));
    gotoScene(game(), beautyDetailScene, {.id = heroine(), .seatIndex = 1, .palaceIndex = 1});
    session.run("until scene harem.beautyInfo.beautyInfo_view");
    session.wait(500ms);
    session.run("tap image button/serve.png");
    session.run("expect text 數量：0 件");

    const auto panels = session.find("image", "common/nullBg.png");
    ASSERT_EQ(panels.size(), 1U);
    const Rect panel = panels.front().box;
    for (const char* heading : {"選擇侍女", "數量："}) {
        const auto shown = session.find("text", heading);
        ASSERT_EQ(shown.size(), 1U) << heading;
        // Both headings must end above the panel's top edge, so that the notice does not cover
        // them.
        EXPECT_LT(shown.front().box.bottom(), panel.y) << heading;
    }
    // Each line keeps within the panel.
    for (const char* line : {"暫無可侍奉的材料", "皆可侍奉"}) {
        const auto shown = session.find("text", line);
        ASSERT_EQ(shown.size(), 1U) << line;
        // Ten units of margin on either side; a line that is too long for the panel fails one of
        // the two checks.
        EXPECT_GT(shown.front().box.x, panel.x + 10) << line;
        EXPECT_LT(shown.front().box.right(), panel.right() - 10) << line;
    }
}

}  // namespace
}  // namespace palace::harem
