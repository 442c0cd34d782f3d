/*
 * Checks that the lines of a playtest script fail when they should: a test plants a fault in a
 * session, runs a line and looks for the reason in the `Failure` it throws. Faults are planted
 * through the stage, the HTTP layer or the player's data, past the script itself. Some, such as a
 * missing picture, lie still until the next line runs, which is why a plain `wait 1` brings them
 * out.
 */
#include "playtest/session.h"

#include <gmock/gmock.h>

#include "platform/missing_assets.h"
#include "platform/widgets/button.h"
#include "playtest/line.h"
#include "ui/boxes/modal_box.h"
#include "ui/router/loader.h"

namespace palace::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Every journey trusts these lines to fail when they should.
TEST(Playtest, ALineThatDoesNotHoldFailsWithItsReason) {
    Session session;
    session.platform().stage().overlay().addText("等級 12", {}, screenCenter);
    // No answer is needed: the `expect request` lines below look at what was sent. `%26` is
    // decoded before the comparison, so Name holds `a&b` and the expected `a` differs.
    session.platform().http().post("http://127.0.0.1:1/", "cmd=7&Name=a%26b", {});
    const std::pair<const char*, const char*> cases[]{
        {"dance", "no verb"},
        {"tap 10", "ends too soon"},
        {"wait soon", "no number"},
        {"wait 1 2", "left over"},
        {"tap text 等級 2", "1 shown texts"},
        {"expect text 等級 13", "not so"},
        {"expect no text 等級 12", "not so"},
        {"until scene nowhere", "after 60 seconds"},
        {"expect request 8", "not sent"},
        {"expect request 7 Name=a", "carried Name=a&b"},
        {"expect request 7 !Name", "carried Name"},
        {"expect request 7 Age", "lacks Age"},
        {"expect visited", "not visited"},
        {"type a", "no field"},
        {"enter nowhere", "no scene"},
        {"include nowhere.play", "cannot be read"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { session.run(each.first); }, ThrowsMessage<Failure>(HasSubstr(each.second))) << each.first;
    }
}

TEST(Playtest, TheMirrorComparesWhatEachRegisteredLoadBrought) {
    Session session;
    session.run("login veteran");
    Game& game = session.game();
    loadChain(game, {load::children, load::beauties, load::harbor}, [] {});
    session.wait(500ms);
    // With either list empty, the `begin()` calls below would be invalid, and the mirror would
    // have nothing of that kind to compare.
    ASSERT_FALSE(game.rt.data.dockList.empty());
    ASSERT_FALSE(game.rt.data.userBeauty.empty());
    EXPECT_NO_THROW(session.run("expect mirror"));

    // The two counters that the server keeps alone move on unseen, so they are not compared.
    game.rt.data.achieveJudgeValue[Counter::FirstServerKept] += 5;
    EXPECT_NO_THROW(session.run("expect mirror"));

    game.rt.data.dockList.erase(game.rt.data.dockList.begin());
    ++game.rt.data.userBeauty.begin()->second.lv;
    ++game.rt.data.achieveJudgeValue[Counter::Levies];
    // The state stays the same over these three runs, so one failure has to list all the
    // differences and not stop at the first. Levies goes by its number, 4.
    EXPECT_THAT([&] { session.run("expect mirror"); }, ThrowsMessage<Failure>(HasSubstr("dock count")));
    EXPECT_THAT([&] { session.run("expect mirror"); }, ThrowsMessage<Failure>(HasSubstr("achievement counter 4")));
    EXPECT_THAT([&] { session.run("expect mirror"); },
                ThrowsMessage<Failure>(
                    HasSubstr(fmt::format("beauty {} differs", game.rt.data.userBeauty.begin()->first.value))));
}

TEST(Playtest, TheMirrorComparesTheRechargeFlags) {
    Session session;
    session.run("login veteran");
    PlayerState& player = session.game().rt.data;
    ASSERT_TRUE(player.cost.isDouble);
    ASSERT_FALSE(player.VIPGift.empty());
    // A list that stops before the levels that nobody claimed says the same.
    player.VIPGift.resize(1);
    EXPECT_NO_THROW(session.run("expect mirror"));

    player.cost.isDouble = false;
    // The shortened list passed, so no level past the first is claimed on the server, and `true`
    // in the second place is a difference whatever the first holds.
    player.VIPGift = {false, true};
    EXPECT_THAT([&] { session.run("expect mirror"); }, ThrowsMessage<Failure>(HasSubstr("first recharge doubled")));
    EXPECT_THAT([&] { session.run("expect mirror"); }, ThrowsMessage<Failure>(HasSubstr("VIP gifts claimed")));
}

TEST(Playtest, AMissingImageFailsTheRun) {
    Session session;
    session.platform().stage().overlay().addImage("image/nowhere.png");
    EXPECT_THAT([&] { session.run("wait 1"); }, ThrowsMessage<Failure>(HasSubstr("image/nowhere.png")));
}

// A button asks for its pressed picture only when it is pressed, which a run seldom does.
TEST(Playtest, AShownButtonWhosePressedPictureIsMissingFailsTheRunUnpressed) {
    Session session;
    session.platform().stage().overlay().add<Button>(
        ButtonOptions{.defaultFile = "image/back1.png", .overFile = "image/back1_nowhere.png"}, screenCenter);
    EXPECT_THAT([&] { session.run("wait 1"); }, ThrowsMessage<Failure>(HasSubstr("image/back1_nowhere.png")));
}

TEST(Playtest, TheMonkeyNoticesABlockedScreen) {
    Session session;
    // Clear, so the screen looks as usual while the box takes the touches.
    session.platform().stage().root().addBox(screenSize, Color::clear(), screenCenter)->swallowInput();
    EXPECT_THAT([&] { session.run("monkey 20"); }, ThrowsMessage<Failure>(HasSubstr("blocked")));
}

// The tour ends with `expect visited`, which fails on these.
TEST(Playtest, APopupReachedWithNoPictureIsNamedUntilOneOfItsKindIsPictured) {
    Session session;
    const auto openBox = [&session] {
        // Dispatched work waits for the stage's next turn, so the box opens during the following
        // `wait 1` and is listed as opened by that line.
        session.platform().stage().dispatch(
            [&session] { confirmBox(session.game(), session.platform().stage().overlay(), {.title = "a"}); });
    };
    openBox();
    session.run("wait 1");
    EXPECT_THAT(session.popups().unpictured(),
                ElementsAre(testing::AllOf(HasSubstr("session_test.cpp"), HasSubstr("opened by wait 1"))));

    session.run("shot " + testing::TempDir() + "popup.png");
    // Opened from the same place in the code as the first, so the picture taken of that one covers
    // this too.
    openBox();
    session.run("wait 1");
    EXPECT_THAT(session.popups().unpictured(), IsEmpty());
}

}  // namespace
}  // namespace palace::playtest
