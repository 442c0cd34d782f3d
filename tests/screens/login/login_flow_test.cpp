/*
 * Drives the login through a scripted session, then reads what lies behind the screen: the user
 * record, the time counters, the last login request and a group's child count. LoginFlow gives
 * each test its own session, and tests that relaunch it compare what was there before with what
 * the next run holds. The form test builds two sessions itself, without and with a screen
 * keyboard.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "playtest/session.h"
#include "screens/login/account_actions.h"
#include "screens/login/decorations.h"

// What a journey cannot see: the user file and the runtime record.
namespace palace::login {
namespace {

class LoginFlow : public testing::Test {
protected:
    // Reached through the session at each call, so no reference is held across a relaunch.
    UserRecord& user() { return session.game().gConfigUser.data; }

    playtest::Session session;
};

TEST_F(LoginFlow, ABindKeepsAnUnconfirmedPurchaseButAnotherAccountDoesNot) {
    session.run("until image shiwan.png");
    session.run("tap image shiwan.png");
    user().receipt = "receipt";
    user().signature = "signature";

    bindAccount(session.game(), {"emperor", "secret1"}, [](const AccountAnswer&) {});
    session.wait(0ms);
    session.relaunch();
    EXPECT_EQ(user().acount, "emperor");
    EXPECT_EQ(user().receipt, "receipt");
    EXPECT_EQ(user().signature, "signature");

    session.run("until image shiwan.png");
    session.run("tap image shiwan.png");
    EXPECT_EQ(user().receipt, "");
}

TEST_F(LoginFlow, AnAbsenceSpentPayingIsCountedButDoesNotStartOver) {
    session.run("login veteran");
    session.game().rt.iscooguo = true;
    session.run("suspend 90000");
    session.wait(1s);

    EXPECT_NEAR(static_cast<double>(session.game().rt.difftimeCount), 90000, 1);
    EXPECT_FALSE(session.game().rt.iscooguo);
}

TEST_F(LoginFlow, TheNextLoginReportsTheLastRunningTime) {
    session.run("login veteran");
    session.wait(3s);
    // Read before the relaunch, for the next run's 1004 request must carry the earlier run's time.
    const Seconds played = session.game().runningSeconds();
    session.relaunch();
    session.include("tests/journeys/steps/log_in_again.play");

    EXPECT_EQ(session.wire().last("1004")->fields.at("PlaySecond"), std::to_string(played));
}

// The form moves up, clear of a keyboard on the screen, only where there is one.
TEST(AccountFormLift, FollowsAKeyboardOnTheScreen) {
    for (const bool screenKeyboard : {false, true}) {
        SCOPED_TRACE(screenKeyboard);
        playtest::Session session{{.platform = {.screenKeyboard = screenKeyboard}}};
        session.run("until image loginBox.png");
        session.run("tap 240 284");
        session.run("type emperor");
        const double lift = screenKeyboard ? 180 : 0;
        // The first tap has raised the form by now: with a lift of 180 the second field is tapped
        // at 170, and its box is expected at 152 instead of 332.
        session.run(fmt::format("tap 240 {}", 350 - lift));
        session.run("type secret1");
        const auto fields = session.find("field", "");
        ASSERT_EQ(fields.size(), 2U);
        EXPECT_EQ(fields[0].value, "emperor");
        EXPECT_EQ(fields[1].value, "•••••••");
        EXPECT_EQ(fields[1].box.y, 332 - lift);
    }
}

TEST_F(LoginFlow, PetalsFallNowAndThenAndClearThemselvesAway) {
    const auto sky = session.game().mainGroup->addGroup();
    for (int frame = 0; frame < 1000; ++frame) maybeDropFlower(*sky, session.platform().random());
    // A thousand calls with no wait between them should leave 20 to 60 petals, about one in 25
    // calls.
    EXPECT_NEAR(sky->childCount(), 40, 20);

    session.wait(4600ms);
    EXPECT_EQ(sky->childCount(), 0);
}

}  // namespace
}  // namespace palace::login
