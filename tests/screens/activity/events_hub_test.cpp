/*
 * Drives the events hub and the duels through a play session with a logged-in player. Tests write
 * the open events or the player's stock straight into the state, enter the scene and then tap and
 * look for pictures, texts and requests by script lines. Duels builds on EventsHub and starts each
 * test in the duel view. The state has to be set before the scene is entered or entered again,
 * because what is shown is built from it.
 */
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "screens/fightScene/battle/duel_fight.h"
#include "ui/scenes/social_scenes.h"
#include "ui/view.h"

// What a journey cannot set up: events that the realm does not open, and duels with none of the day's challenges left.
namespace palace::activity {
namespace {

class EventsHub : public testing::Test {
protected:
    EventsHub() { session.run("login veteran"); }

    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    void play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) session.run(line);
    }
    // Can be called repeatedly in one test. The list is set before the change of scene, since the
    // scene reads it on entering and removes what it does not show as a tab.
    void enterWith(std::vector<Activity> open, ActivityParams params = {}) {
        player().openActivity = std::move(open);
        gotoScene(game(), scene::activities, params);
        play({"until scene activityScene", "wait 600"});
    }

    playtest::Session session;
};

TEST_F(EventsHub, ShowsOnlyTheBanquetEnvoysAndInvitationsAsTabs) {
    using enum Activity;
    enterWith({StrategyDuel, RechargeRebate, SeaEnvoy, Invitation});
    // The scene has shortened the list in the player state itself. What remains keeps its order,
    // and its first event is the one shown.
    EXPECT_EQ(player().openActivity, (std::vector{SeaEnvoy, Invitation}));
    play({"expect image button/sea_over.png", "expect image button/yaoqing.png", "expect no image button/moulue",
          "expect no image button/chongzhi", "until text 今日出訪："});

    // Another tab leaves the shown view for its own.
    play({"tap image button/yaoqing.png", "wait 600", "expect image button/yaoqing_over.png",
          "expect image button/sea.png", "expect no text 今日出訪："});
}

TEST_F(EventsHub, AlwaysOffersTheWayBack) {
    // A duel has no tab, so the list ends up empty. The scene must still open with its way back,
    // or the player would be stuck.
    enterWith({Activity::StrategyDuel});
    EXPECT_TRUE(player().openActivity.empty());
    play({"expect no image button/guoyan", "tap image huigong3.png", "until scene viewMainScene"});
}

TEST_F(EventsHub, AViewReachedByItsScreenShowsTheTabsNoneOfThemPressed) {
    // The duel is not among the open events and is reached through the parameter alone. Pictures
    // of pressed tabs end in _over.png, so finding none proves that no tab claims the view.
    enterWith({Activity::Banquet, Activity::SeaEnvoy}, {.opens = Activity::StrategyDuel});
    play({"until image moulue/shuaxin.png", "expect image button/guoyan.png", "expect image button/sea.png",
          "expect no image _over.png", "tap image button/sea.png", "until text 今日出訪：",
          "expect no image moulue/shuaxin.png"});
}

TEST_F(EventsHub, AnEventThatItDoesNotKnowOpensTheFirstTabInstead) {
    // Numbers for which the hub has no view. Each pass enters the scene again in the same session,
    // and the request must fall back to the first tab rather than show an empty view.
    for (const int unknown : {0, 12, -1}) {
        enterWith({Activity::SeaEnvoy}, {.opens = static_cast<Activity>(unknown)});
        play({"until text 今日出訪：", "expect image button/sea_over.png"});
    }
}

TEST_F(EventsHub, TheTabBarKeepsItsPlaceUntilTheWayBack) {
    using enum Activity;
    // Seven tabs, more than the bar can show at once, so that it can be dragged.
    enterWith({Banquet, SeaEnvoy, Banquet, SeaEnvoy, Banquet, SeaEnvoy, Banquet});
    play({"drag 400 118 100 118 300", "wait 1000", "tap image button/sea.png 2", "wait 600"});
    // Finds the pressed tab's centre, which moves with the bar and so tells how far it is
    // scrolled.
    const auto shownX = [&] {
        const auto pressed = session.find("image", "button/sea_over.png");
        return pressed.empty() ? -1.0 : pressed.front().box.center().x;
    };
    const double scrolled = shownX();
    // 53 + 91 is the centre of this tab in a bar that has not been moved, as the last check
    // confirms. A smaller value means that the drag to the left took effect.
    EXPECT_LT(scrolled, 53 + 91);
    enterWith({Banquet, SeaEnvoy, Banquet, SeaEnvoy, Banquet, SeaEnvoy, Banquet});
    play({"tap image button/sea.png 2", "wait 600"});
    // Entering the scene again without leaving for the main view must not move the bar.
    EXPECT_DOUBLE_EQ(shownX(), scrolled);
    play({"tap image huigong3.png", "until scene viewMainScene"});
    enterWith({Banquet, SeaEnvoy, Banquet, SeaEnvoy, Banquet, SeaEnvoy, Banquet});
    play({"tap image button/sea.png 2", "wait 600"});
    // The way back forgets the place, so the next visit starts unscrolled.
    EXPECT_DOUBLE_EQ(shownX(), 53 + 91);
}

class Duels : public EventsHub {
protected:
    // The base constructor has already logged in, which entering a scene needs.
    Duels() {
        enterWith({Activity::Banquet}, {.opens = Activity::StrategyDuel});
        play({"until image moulue/shuaxin.png"});
    }

    /// The day's challenges spent, as the server would tell.
    void spendTheDay() {
        // Feeds the store the reply directly. The view on screen was drawn with the old number, so
        // it is entered again to show 0/10.
        fightScene::duelStore(game()).setEnemyData(game().gSetting, JsonReader::parse(R"({"Times": 0})", "reply"));
        play({"enter activity.duels", "until image moulue/shuaxin.png", "wait 600", "expect text 0/10"});
    }
};

TEST_F(Duels, AWarFlagBuysOneMoreChallenge) {
    spendTheDay();
    const Amount flags = player().treasure.count(item::warFlag);
    // The veteran must own a flag at the start, otherwise the box would show its greyed button and
    // the test would check the wrong path.
    ASSERT_GT(flags, 0);
    const std::string owned = "expect text 現有數量: " + std::to_string(flags);
    play({"tap image tiaozhan.png", "expect text 使用奮戰旗挑戰", "expect text 需求數量: 1", owned, "forget",
          "tap image shiyong.png", "expect request 16004 UCGuid SessionID GoodsType=55 GoodsNum=1",
          "until scene fightScene.fightScene", "expect request 16002 UCGuid SessionID !GoodsType"});
    // One flag pays for exactly one fight: the stock falls by one, and no challenge is left over
    // afterwards.
    EXPECT_EQ(player().treasure.count(item::warFlag), flags - 1);
    EXPECT_EQ(fightScene::duelStore(game()).getFightTimes(), 0);
}

TEST_F(Duels, WithoutAWarFlagTheBoxSaysSo) {
    // Taken away before spendTheDay enters the view again, so the box opens with the stock at 0.
    // The greyed button still answers a tap, but with a message and without a request.
    player().treasure.set(item::warFlag, 0);
    spendTheDay();
    play({"tap image tiaozhan.png", "expect text 現有數量: 0", "forget", "tap image grayShiyong.png",
          "expect text 道具不足", "expect no request 16004", "expect no request 16002"});
}

TEST_F(Duels, ARefreshNeedsItsSilver) {
    // One silver short of a round thousand. The refusal must come from the client itself, before
    // any request, and leave the silver untouched.
    player().king.silver = 999;
    play({"forget", "tap image moulue/shuaxin.png", "expect text 銀兩不足", "expect no request 16001"});
    EXPECT_EQ(player().king.silver, 999);
}

TEST(DuelOpponent, ALeaderThatTheTablesLackHasNoPortrait) {
    playtest::Session session;
    fightScene::DuelOpponent opponent;
    // The same key stands in the lineup and among the ministers, so the leader is found. It is his
    // id, 99'999, that has no row in the tables, and this must give an empty result instead of an
    // exception.
    opponent.rival.lineup[0] = MinisterKey{5};
    opponent.rival.ministers.push_back({.uid = MinisterKey{5}, .stats = {.ministerid = 99'999}});
    EXPECT_FALSE(opponent.leader(session.game().gSetting).has_value());
}

}  // namespace
}  // namespace palace::activity
