#include <benchmark/benchmark.h>

#include "bare_frame.h"
#include "playtest/session.h"
#include "screens/harem/consort/favour_display.h"

namespace palace::harem {
namespace {

constexpr Millis step = 100ms;
constexpr Millis longest = 14s;

/// The favour display after a birth, over the consort seats.
void startFavour(playtest::Session& session) {
    session.run("login veteran");
    session.include("tests/journeys/steps/to_harem.play");
    session.run("tap text Lv1");
    session.run("until scene harem.concubineSeatScene");
    session.wait(1s);
    Game& game = session.game();
    game.platform.scenes().current()->add<FavourDisplay>(
        game, FavourResult{.beauty = game.rt.data.mainBeautyId.value(), .intimacy = 90, .child = Sex::Son});
}

int petalsInSight(const Stage& stage) {
    const Rect screen{0, 0, screenW, screenH};
    int count = 0;
    for (const ShownObject& shown : stage.shownObjects()) {
        if (shown.value.find("flower/") != std::string::npos && !shown.box.intersected(screen).empty()) ++count;
    }
    return count;
}

/// When most petals are in sight. A session with the same script goes the same way.
Millis busiestMoment() {
    playtest::Session session;
    startFavour(session);
    Millis busiest{0};
    int most = -1;
    for (Millis time{0}; time < longest; time += step) {
        session.wait(step);
        if (const int count = petalsInSight(session.platform().stage()); count > most) {
            most = count;
            busiest = time + step;
        }
    }
    return busiest;
}

/// The aim: `overBareSdl` at most 1.5.
void busiestFavourFrame(benchmark::State& state) {
    const Millis busiest = busiestMoment();
    playtest::Session session;
    startFavour(session);
    session.wait(busiest);
    if (!bench::timeAgainstBareSdl(state, session.platform().stage())) return;
    state.counters["petals"] = petalsInSight(session.platform().stage());
}
BENCHMARK(busiestFavourFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palace::harem
