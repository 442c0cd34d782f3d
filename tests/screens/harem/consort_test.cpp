/*
 * Plays the consort's seat scene: interactions that raise intimacy, favours that may bring a
 * birth, and what each sends to the server. A test enters a palace with enterSeats(), uses
 * interact() or favour() for the timed steps, then compares the player data, the recorded requests
 * and the screen. Replies set with an answer line have to be in place before the favour that asks
 * for them. Many tests end by checking that game and server still agree.
 */
#include <gtest/gtest.h>

#include "base/string_util.h"
#include "core/net/net_module.h"
#include "playtest/session.h"
#include "rules/harem/palaces.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

// What a journey cannot set up: a day that turns while the game runs, too little gold, and replies that another
// server might send.
namespace palace::harem {
namespace {

class Consort : public testing::Test {
protected:
    Game& game() { return session.game(); }
    PlayerState& player() { return game().rt.data; }
    // The palace must be occupied, as its beauty is dereferenced unchecked, and at() throws if the
    // key is not among the owned beauties.
    const Beauty& beautyOf(int position) { return player().userBeauty.at(*palaceAt(player(), position).beauty); }

    void enterSeats(const char* role, const char* palace = "Lv1") {
        session.run(std::string{"login "} + role);
        session.include("tests/journeys/steps/to_harem.play");
        // The second palace's label is reached only after dragging the map 300 to the left.
        if (std::string_view{palace} == "Lv2") session.run("drag 340 378 40 378 2000");
        session.wait(2s);
        session.run(std::string{"tap text "} + palace);
        session.run("until scene harem.concubineSeatScene");
        session.wait(1s);
    }

    void interact(const char* button) {
        // One second more than the 300 second cooldown, so that several interactions can follow
        // each other in a test.
        session.run("suspend 301");
        session.run("tap image interact.png");
        session.run("until image popup/interactTitle.png");
        session.run(std::string{"tap image button/"} + button);
        session.run("until image hudong/");
        // Lets the picture run its course before the next step taps anything.
        session.wait(2100ms);
    }

    void favour() {
        session.run("tap image chongxing.png");
        session.run("until image flower/");
        session.wait(4s);
        // The display of the favour stays until it is tapped; the waits around the tap give it
        // time to finish and whatever follows time to appear.
        session.tap({240, 100});
        session.wait(3s);
    }

    /// The latest such request as it went out, its fields in their order, the login's own without their values.
    std::string sentForm(const std::string& cmd) {
        const playtest::WireTap::Sent* sent = session.wire().last(cmd);
        // Throws rather than returning an empty form, so a request that never went out fails with
        // its command named.
        if (sent == nullptr) throw std::logic_error{cmd + " was not sent"};
        const std::string body = unwrapBody(sent->request.body.value_or("")).value_or("");
        std::string form;
        for (const std::string_view pair : split(body, '&')) {
            const std::string_view name = pair.substr(0, pair.find('='));
            if (!form.empty()) form += '&';
            // These two values change with the login, so only their names are kept. Field order is
            // preserved, which lets the tests compare the whole text.
            form += name == "UCGuid" || name == "SessionID" ? name : pair;
        }
        return form;
    }

    playtest::Session session;
};

TEST_F(Consort, AnInteractionNamesItsPalaceBeforeTheSession) {
    enterSeats("veteran");
    interact("talk.png");
    // The palace stands before the session here, and the comparison fails if the two are
    // exchanged. The field spelling is the one that goes over the wire.
    EXPECT_EQ(sentForm("4005"), "cmd=4005&UCGuid&PalacePos=1&SessionID&Type=-1&AddIntinacy=10");
    interact("play.png");
    EXPECT_EQ(sentForm("4005"), "cmd=4005&UCGuid&PalacePos=1&SessionID&Type=-2&Num=5000&AddIntinacy=20");
}

TEST_F(Consort, AFavourAfterTheDayHasTurnedSpendsWhatTheDailyResetLeaves) {
    enterSeats("veteran");
    interact("talk.png");
    ASSERT_EQ(beautyOf(1).intimacy, 10);
    // The clock's hour now lies before the login's, as after midnight.
    game().rt.loginTime_seconds = game().serverNow() + 3600;

    session.run("forget");
    session.run("tap image chongxing.png");
    session.run("until image backGround/talk.png");
    // The reset comes first: the 10 points of intimacy are gone and three interactions are back,
    // so there is nothing to spend and the tap gets talk instead of a request.
    EXPECT_EQ(session.wire().last("4006"), nullptr);
    EXPECT_EQ(beautyOf(1).intimacy, 0);
    EXPECT_EQ(palaceAt(player(), 1).interactionsLeft, 3);
}

TEST_F(Consort, TimeSuspendedBeforeAnInteractionDoesNotShortenTheCooldownAfterIt) {
    enterSeats("veteran");
    session.run("suspend 600");
    interact("talk.png");
    const Palace& palace = palaceAt(player(), 1);
    // The deadline is 300 seconds from the clock as it stands after the interaction. The 600
    // seconds before it, and the 301 that interact() adds, must not be taken off.
    EXPECT_EQ(palace.nextInteraction, game().runningSeconds() + game().rt.difftimeCount + 300);

    session.run("tap image interact.png");
    session.run("until text 臣妾還想多歇一會兒。");
    session.run("expect no image popup/interactTitle.png");
}

// The close button takes the panel away 100 ms after its tap, picture and all: what the server took stays taken.
TEST_F(Consort, AnInteractionIsKeptWhenThePanelGoesWhileItsPictureShows) {
    enterSeats("veteran");
    const Amount silver = player().king.silver;
    session.run("tap image interact.png");
    session.run("until image popup/interactTitle.png");
    session.run("tap image prompt/close.png");
    // Tapped directly after the close button, while the panel is still there to take it.
    session.run("tap image button/play.png");
    session.run("until image hudong/");
    session.wait(3s);
    session.run("expect no image popup/interactTitle.png");
    // The same 5000 that the request carries as Num, and one of the three daily interactions is
    // used as well.
    EXPECT_EQ(player().king.silver, silver - 5000);
    EXPECT_EQ(palaceAt(player(), 1).interactionsLeft, 2);
    session.run("expect mirror");
}

TEST_F(Consort, AGiftInGoldNeedsTheGoldForIt) {
    enterSeats("graduate");
    // Nine gold is too little for the gift. The old amount is kept and put back before the mirror
    // check, which would otherwise meet a figure the test itself planted.
    const Amount gold = std::exchange(player().cost.gold, 9);
    session.run("tap image interact.png");
    session.run("until image popup/interactTitle.png");
    session.run("tap image button/award.png");
    session.run("until text 賞賜妃子？需要元寶：");
    // Clears the record before the confirmation, so that finding no 4005 speaks for this tap
    // alone.
    session.run("forget");
    session.run("tap image queding2.png");
    session.run("until text 元寶不足");
    EXPECT_EQ(session.wire().last("4005"), nullptr);
    session.run("expect image popup/interactTitle.png");
    player().cost.gold = gold;
    session.run("expect mirror");
}

TEST_F(Consort, ABirthWhoseReplyLacksTheChildsIdStoresNoChildAndLocksNothing) {
    enterSeats("veteran");
    // Three gifts use up the day's interactions and raise the intimacy far enough for the favour
    // to ask for a birth.
    for (int gift = 0; gift < 3; ++gift) interact("award.png");
    const auto children = player().children.size();
    const int diplomacy = player().king.diplomacy;

    session.run(R"(answer 4006 {"Stat":1})");
    favour();
    EXPECT_EQ(session.wire().last("4006")->fields.at("IsBirth"), "1");
    // The favour itself was accepted, so the intimacy is spent although no child, seat or
    // diplomacy may change.
    EXPECT_EQ(beautyOf(1).intimacy, 0);
    EXPECT_EQ(player().children.size(), children);
    EXPECT_EQ(player().king.diplomacy, diplomacy);
    EXPECT_TRUE(
        std::ranges::none_of(player().seat, [](const NurserySeat& seat) { return seat.childrenIndex.has_value(); }));
    session.run("expect no image title/getPri");

    // The buttons still answer.
    session.run("tap image chongxing.png");
    session.run("until image backGround/talk.png");
}

TEST_F(Consort, ABirthTakesAnIdWrittenAsTextAndAFractionalDiplomacy) {
    enterSeats("veteran", "Lv2");
    for (int gift = 0; gift < 3; ++gift) interact("award.png");

    // Both numbers arrive as text. The id must become the key 777, stored in the children and in
    // the first seat alike, and 4321.5 must be cut to 4321.
    session.run(R"(answer 4006 {"Stat":1,"PrinceID":"777","Diplomacy":"4321.5"})");
    favour();
    EXPECT_TRUE(player().children.contains(ChildKey{777}));
    EXPECT_EQ(player().seat.at(0).childrenIndex, ChildKey{777});
    EXPECT_EQ(player().king.diplomacy, 4321);
    session.run("expect image title/getPri");
}

TEST_F(Consort, AFavourCountsAsItsReplyComesAndIsAnnouncedOnceItsDisplayIsTappedAway) {
    enterSeats("veteran");
    ASSERT_EQ(player().counter(Counter::Favours), 0);
    for (int gift = 0; gift < 3; ++gift) interact("award.png");
    session.run("tap image chongxing.png");
    session.run("until image flower/");
    // Counted, though its display is still up, so that leaving it any way loses nothing.
    EXPECT_EQ(player().counter(Counter::Favours), 1);
    session.run("expect mirror");
    session.wait(4s);
    // Four seconds on, the announcement is still held back; it may come only after the tap below.
    session.run("expect no text 初承恩澤");
    session.tap({240, 100});
    session.run("until text 初承恩澤");
}

TEST_F(Consort, LeavingTheScreenRightAfterTheBirthCancelsTheExperienceStillToFloatUp) {
    enterSeats("veteran");
    for (int gift = 0; gift < 3; ++gift) interact("award.png");
    session.run("tap image chongxing.png");
    session.run("until image flower/");
    session.wait(4s);
    session.tap({240, 100});
    session.run("until image title/getPri");
    // Leaves while the birth title is up, before the experience icon has floated in. The wait
    // gives a leftover timer the chance to fire on the new scene, where no icon may appear.
    gotoScene(game(), scene::hub);
    session.wait(400ms);
    session.run("expect no image others/integral.png");
}

}  // namespace
}  // namespace palace::harem
