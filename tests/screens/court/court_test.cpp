/*
 * Sets up states of the player directly in the game's data and checks how the court's scenes and
 * actions deal with them. The fixture logs in and waits for the court to appear before a test
 * changes anything. From there a test either calls an action, such as a sign-in claim or the
 * return of levies, or plays taps on the screen. Results are read from the player's state, the
 * screen and the requests recorded on the wire.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "screens/court/levy_actions.h"
#include "screens/court/sign_in_actions.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

// What a journey cannot set up: player states that the realm gives no veteran.
namespace palace::court {
namespace {

class Court : public testing::Test {
protected:
    Court() {
        session.run("login veteran");
        game().rt.noticeStatus = 2;
        session.run("enter kingScene");
        // Waiting for a text of the scene makes sure it has been built before a test leaves it or
        // alters the player.
        session.run("until text 暱稱");
    }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    // Reads a field of the latest request with this command. The request must have been sent,
    // because last() gives a null pointer otherwise; a field that is not there makes at() throw.
    std::string sent(const std::string& cmd, const std::string& field) {
        return session.wire().last(cmd)->fields.at(field);
    }

    // Goes to the hub and gives it time to settle, so that a tap that follows finds its buttons.
    void enterHub() {
        gotoScene(game(), scene::hub);
        session.wait(600ms);
    }

    // Replaces the awards of the first chest, then claims chest 1, which counts from one and so
    // means front(). The reply must be queued before the claim sends its request, and the short
    // wait lets it arrive and be applied.
    void claim(std::vector<AwardCard> awards, std::string reply) {
        player().award.front() = std::move(awards);
        session.wire().answerNext("2006", std::move(reply));
        claimSignChest(game(), 1, [](const std::vector<AwardCard>&) {});
        session.wait(100ms);
    }

    playtest::Session session;
};

TEST_F(Court, AChestSendsTheSumOfItsGoldAndOfItsSilver) {
    const Amount gold = player().cost.gold;
    // Awards of one type are added up although they do not stand together: 5 + 7 gold and 100 + 20
    // silver go out as one number each.
    claim({{AwardType::Gold, 0, 5}, {AwardType::Silver, 0, 100}, {AwardType::Gold, 0, 7}, {AwardType::Silver, 0, 20}},
          R"({"Stat":1})");
    EXPECT_EQ(sent("2006", "Gold"), "12");
    EXPECT_EQ(sent("2006", "Silver"), "120");
    EXPECT_EQ(player().cost.gold, gold + 12);
}

TEST_F(Court, ANewBeautyTwiceInAChestIsSentAsNewAndAddedOnce) {
    const int beauties = player().userbeautyCount();
    // The reply holds a key for the first of the two only, which is enough as the second adds no
    // beauty.
    claim({{AwardType::Beauty, 16, 1}, {AwardType::Beauty, 16, 1}}, R"({"Stat":1,"BeautyID":[[1,9001]]})");
    EXPECT_TRUE(sent("2006", "Beauty").starts_with("1;1;16;"));
    EXPECT_NE(sent("2006", "Beauty").find("|1;2;16;"), std::string::npos);
    EXPECT_EQ(player().userbeautyCount(), beauties + 1);
}

TEST_F(Court, AClaimWhoseReplyLacksAKeyChangesNothing) {
    const Amount gold = player().cost.gold;
    // The beauty's key is missing from the reply. The five gold must not be paid either: a claim
    // is applied whole or not at all.
    claim({{AwardType::Gold, 0, 5}, {AwardType::Beauty, 16, 1}}, R"({"Stat":1,"BeautyID":[]})");
    EXPECT_EQ(player().cost.gold, gold);
    EXPECT_TRUE(player().gotSignStat.empty());
}

TEST_F(Court, LeviesComeBackUpToTheCapOfTheCurrentVipLevel) {
    struct Case {
        int vip, times;
        Seconds elapsed;
        int timesAfter;
        Seconds leftAfter;
    };
    // A levy comes back per 1800 seconds, but only once that time has been exceeded: exactly 1800
    // gives none and leaves 0 to wait. 3700 seconds make two levies and 100 seconds towards the
    // next, so 1700 are left. At VIP 0 the count stops at five, and the wait then reads a full
    // 1800; VIP 2 allows a seventh.
    for (const Case& each :
         {Case{0, 0, 1800, 0, 0}, Case{0, 0, 3700, 2, 1700}, Case{0, 4, 9000, 5, 1800}, Case{2, 6, 1900, 7, 1700}}) {
        player().cost.VIPlv = each.vip;
        player().levy.times = each.times;
        player().levy.time1 = game().serverNow() - each.elapsed;
        regenerateLevies(game());
        EXPECT_EQ(player().levy.times, each.timesAfter) << each.elapsed;
        EXPECT_EQ(secondsToNextLevy(game()), each.leftAfter) << each.elapsed;
    }
    // The last case above has left the VIP level at 2, and this check relies on it.
    player().levy.compelLevyTimes = 9;  // of eleven at VIP 2
    EXPECT_EQ(forcedLevyPrice(game()), 20);
}

TEST_F(Court, NoLevyIsForcedWithoutATokenOrTheGold) {
    player().levy.times = 0;
    // With the clock started just now no levy can come back during the test, so the tap meets a
    // count of zero.
    player().levy.time1 = game().serverNow();
    player().cost.gold = 9;
    player().treasure.set(item::levyToken, 0);
    gotoScene(game(), scene::throneRoom);
    for (const char* line : {"until image collect.png", "tap image collect.png", "tap image levy_dark.png",
                             "tap image button/levy.png", "expect text 元寶不足", "expect image zhengShou.png"}) {
        session.run(line);
    }
    // Not one request of this kind may have gone out in the whole session.
    EXPECT_EQ(session.wire().last("2004"), nullptr);
}

TEST_F(Court, OnAServerWithoutTheBoardOnlyTheLoginOpensTheSignInPanel) {
    struct Case {
        std::optional<bool> openNotice;
        bool isFromLogin, isSigned, showsPanel, greets;
    };
    // The panel needs a server that says false, a login and a day not yet signed. A day already
    // signed brings the greeting instead, and a server that says nothing about the board is not
    // taken as false.
    for (const Case& each : {Case{false, true, false, true, false}, Case{false, false, false, false, false},
                             Case{false, true, true, false, true}, Case{std::nullopt, true, false, false, false}}) {
        enterHub();
        session.run("forget");
        // Every server gets the value, whichever of them the player is on.
        for (ServerEntry& server : game().rt.routeData->url) server.openNotice = each.openNotice;
        player().isSigned = each.isSigned;
        gotoScene(game(), scene::throneRoom, {.flag = each.isFromLogin});
        session.wait(1s);
        session.run(each.showsPanel ? "expect image signBg.png" : "expect no image signBg.png");
        session.run(each.greets ? "expect sound dutyVoice" : "expect no sound dutyVoice");
    }
}

TEST_F(Court, EachWayOutOfTheHubLeadsToItsScene) {
    std::string missing;
    // Catches the names of scenes that are asked for but not there, so a button can be checked by
    // the name it asks for even when no such scene opens.
    session.platform().scenes().onMissingScene([&](std::string_view name) { missing = name; });
    const auto follow = [&](std::string_view image, std::string_view expected) {
        // The tap before has led away from the hub, so each one starts from it again.
        enterHub();
        session.run(fmt::format("tap image mainScene/button/{}.png", image));
        session.wait(500ms);
        const std::string reached = missing.empty() ? std::string{session.platform().scenes().currentName()} : missing;
        EXPECT_EQ(reached, expected) << image;
        // A name left here would be taken for the result of the next button.
        missing.clear();
    };
    player().achieve1[1] = {StageMark::Claimable};

    follow("chengjiu_over", "achieveScene1");
    follow("recharge2", "rechargeSceneForTreasure");
    follow("promotion", "promotion.promotionScene");
    follow("huodong", "activityScene");
    follow("renwu", "tasksAndGift.taskAndGiftScene");
    follow("envoy", "fightScene.mapScriptScene");
    follow("mall", "mallScene");
    follow("zhenrong", "hanlin.zhenrongScene");
    follow("paihangbang", "rankScene");
    follow("mail", "mail.mail_system");
    follow("1", "warriorScene.warriorRoomScene");
    follow("11", "harem.haremMap");
    follow("12", "throneRoomScene");
    follow("13", "hanlin.allMinisterScene");

    enterHub();
    // A drag of 440 to the left, made before the last three buttons are tapped; the long wait lets
    // the movement end.
    session.drag({460, 520}, {20, 520}, 100ms);
    session.wait(3s);
    follow("15", "harborScene");
    follow("16", "imperialGarden.princeScene");
    follow("18", "treasureScene");
}

}  // namespace
}  // namespace palace::court
