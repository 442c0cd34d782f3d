/*
 * Drives the campaign's stamina box through a scripted session. The fixture walks from login into
 * the campaign, and each test edits the player state directly before open() lays the box over the
 * current scene.
 */
#include "screens/fightScene/campaign/stamina_offer.h"

#include <gtest/gtest.h>

#include "playtest/session.h"
#include "ui/view.h"

namespace palace::campaign {
namespace {

class StaminaOffer : public testing::Test {
protected:
    StaminaOffer() {
        session.run("login veteran");
        session.run("until text 活動時間");
        session.run("enter campaign");
        session.run("until image shaodang1");
    }

    PlayerState& player() { return session.game().rt.data; }
    void open() { showStaminaBox(session.game(), *session.game().platform.scenes().current(), {}); }

    playtest::Session session;
};

TEST_F(StaminaOffer, APurchaseStopsAtAHundred) {
    // Only five points below the hundred, so the tap must fill exactly that gap.
    player().king.stamina = 95;
    open();
    session.run("tap image shiyong.png 1");
    session.run("until text 可再出征");
    EXPECT_EQ(player().king.stamina, 100);
}

TEST_F(StaminaOffer, NothingIsSentWithoutAPurchaseLeftOrTheGoldForIt) {
    player().cost.gold = 44;
    const auto purchases = std::exchange(player().buyTiliCount, 0);
    open();
    session.run("tap image shiyong.png 2");
    session.run("until text 今日補充體力的次數已用完");
    session.wait(4s);

    // With purchases restored, the 44 gold is what still refuses the tap; neither of the two taps
    // may have sent request 7004.
    player().buyTiliCount = purchases;
    session.run("tap image shiyong.png 2");
    session.run("until text 是否前往儲值");
    session.run("expect no request 7004");
}

}  // namespace
}  // namespace palace::campaign
