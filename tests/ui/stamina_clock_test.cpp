/*
 * Checks that stamina grows by one point per 300 seconds of server time up to a limit of 100, and
 * that the top bar's timer and countdowns agree. Each test sets the stamina and the time of the
 * last credit, then regenerates directly or opens the bar and lets time run.
 */
#include "ui/hub/stamina_clock.h"

#include "ui/hub/top_bar.h"
#include "ui/toolkit_fixture.h"

namespace palace {
namespace {

class Stamina : public ToolkitFixture {
protected:
    Stamina() { game.setServerNow(1'000'000); }

    void logInWith(int stamina, Seconds elapsed) {
        player().king.stamina = stamina;
        player().kingTiliTime = game.serverNow() - elapsed;
    }
    void visitHub() { kingBox(game, screen()).remove(); }
    int stamina() { return player().king.stamina; }
};

TEST_F(Stamina, WholePeriodsAreCreditedAndTheRestCarriesOverUntilItIsFull) {
    struct Case {
        int before;
        Seconds elapsed;
        int after;
        Seconds carried;
    };
    // 650 seconds hold two periods, so 40 becomes 42 and 50 seconds carry over. From 99 one point
    // is enough, and the 400 seconds left of 700 are dropped.
    for (const Case& each : {Case{40, 299, 40, 299}, {40, 300, 41, 0}, {40, 650, 42, 50}, {99, 700, 100, 0}}) {
        logInWith(each.before, each.elapsed);
        regenerateStamina(game, 100);
        EXPECT_EQ(stamina(), each.after) << each.elapsed;
        EXPECT_EQ(game.serverNow() - player().kingTiliTime, each.carried) << each.elapsed;
    }
}

TEST_F(Stamina, TheTickOutlivesItsBarAndALaterBarDoesNotRestartThePeriod) {
    logInWith(40, 590);
    visitHub();
    // Of the 590 seconds 290 carry over, so the second point is due after 10 more: not yet at 5,
    // but at 5 + 6.
    wait(5s);
    EXPECT_EQ(stamina(), 41);
    visitHub();
    wait(6s);
    EXPECT_EQ(stamina(), 42);

    cancelTiliTimer(game);
    logInWith(40, 590);
    wait(2s);
    EXPECT_EQ(stamina(), 40);
}

TEST_F(Stamina, TimeSpentFullEarnsNothing) {
    logInWith(100, 9000);
    visitHub();
    player().king.stamina -= 30;
    visitHub();
    wait(2s);
    EXPECT_EQ(stamina(), 70);
}

TEST_F(Stamina, TheCountdownsRunToTheNextPointAndToFull) {
    logInWith(98, 99);
    kingBox(game, screen(), TopBarMode::WithCountdowns);
    wait(1100ms);
    // After one more second 100 of 300 have passed, which leaves 200 to the next point and 500 to
    // full.
    EXPECT_EQ(shown("text", "00:"), (Values{"00:03:20", "00:08:20"}));
}

}  // namespace
}  // namespace palace
