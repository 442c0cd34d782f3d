#include "rules/harem/palaces.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/line.h"
#include "playtest/session.h"
#include "ui/router/router.h"
#include "ui/scenes/court_scenes.h"
#include "ui/scenes/harem_scenes.h"
#include "ui/view.h"

// The palace works with purses and builders that the realm gives no veteran. The client's refusals send nothing, so
// each is checked against the server as it stands.
namespace palace::harem {
namespace {

class PalaceWorks : public testing::Test {
protected:
    PalaceWorks() {
        session.run("login veteran");
        game().rt.noticeStatus = 2;
        enterMap();
    }

    void enterMap() {
        goInto(game(), way::haremMap, {});
        session.run("until scene harem.haremMap");
        session.wait(300ms);
    }

    void openOpeningBox() {
        session.run("tap image buildRemind.png");
        session.run("until image popup/addPalace.png");
        session.wait(300ms);
    }

    /// Taps and lets the toast go, then checks that nothing was sent and that the state is still the server's.
    void expectPromptOnly(const std::string& tap, const std::string& message, const std::string& cmd) {
        session.run("forget");
        session.run(tap);
        session.run("until text " + message);
        session.wait(1500ms);
        session.run("expect no request " + cmd);
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }

    playtest::Session session;
};

TEST_F(PalaceWorks, AnOfferShortOfItsPriceSaysSoAndTheBoxStays) {
    const Amount silver = player().king.silver;
    const Amount gold = player().cost.gold;
    openOpeningBox();
    player().king.silver = 59999;
    expectPromptOnly("tap image button/addPalace.png 1", "銀兩不足", "4003");
    player().cost.gold = 99;
    expectPromptOnly("tap image button/addPalace.png 2", "元寶不足", "4003");
    session.run("expect image popup/addPalace.png");
    player().king.silver = silver;
    player().cost.gold = gold;
    session.run("expect mirror");

    // Exactly the price is enough.
    player().cost.gold = 100;
    session.run("tap image button/addPalace.png 2");
    session.run("until no image popup/addPalace.png");
    session.run("expect request 4003 Gold=100 Silver=0 TypeID=1");
    EXPECT_EQ(player().cost.gold, 0);
    EXPECT_EQ(player().palaceList.size(), 4u);
}

TEST_F(PalaceWorks, AnUpgradeShortOfSilverClosesItsBoxAndSendsNothing) {
    const Amount silver = player().king.silver;
    player().king.silver = 1999;
    session.run("tap image mainScene/button/build.png 1");
    session.run("until image popup/buildTitle.png");
    session.wait(300ms);
    expectPromptOnly("tap image harem/button/build.png", "銀兩不足", "4004");
    session.run("expect no image popup/buildTitle.png");
    player().king.silver = silver;
    session.run("expect mirror");
}

TEST_F(PalaceWorks, APalaceWaitingForItsFinishOffersNoSecondUpgradeWhileAnotherBuilderServesTheRest) {
    player().buliderList.push_back({.queueId = 2});
    enterMap();
    // Palaces 1 and 2; the third lies beyond the screen's edge.
    EXPECT_EQ(session.find("image", "mainScene/button/build.png").size(), 2u);
    session.run("tap image mainScene/button/build.png 1");
    session.run("until image popup/buildTitle.png");
    session.wait(300ms);
    session.run("tap image harem/button/build.png");
    session.run("until image building.png");
    session.run("expect request 4004 QueueID=1 PalacePos=1");

    session.wait(61s);
    enterMap();
    session.run("expect image mainScene/button/end.png");
    // The idle builder still serves palace 2, but not the one whose builder has yet to be released.
    const auto offers = session.find("image", "mainScene/button/build.png");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_GT(offers.front().box.x, 300);

    // With both builders at work, no palace offers an upgrade. The realm has no second builder: a server that has one
    // answers in its place.
    session.run(R"(answer 4004 {"Stat":1})");
    session.run("tap image mainScene/button/build.png");
    session.run("until image popup/buildTitle.png");
    session.wait(300ms);
    session.run("tap image harem/button/build.png");
    session.run("until image building.png");
    session.run("expect request 4004 QueueID=2 PalacePos=2");
    session.run("expect no image mainScene/button/build.png");
}

TEST_F(PalaceWorks, TheMirrorHoldsPalacesAndBuildersToTheServers) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const auto expectDifference = [this](const std::string& found) {
        EXPECT_THAT([this] { session.run("expect mirror"); }, ThrowsMessage<playtest::Failure>(HasSubstr(found)));
    };
    ++player().palaceList.front().level;
    expectDifference("palaces differs");
    --player().palaceList.front().level;
    player().buliderList.front().position = 2;
    expectDifference("builder 1 palace");
    player().buliderList.front().position = 0;
    session.run("expect mirror");
}

}  // namespace
}  // namespace palace::harem
