/*
 * Times how long the minister roster takes to open for a player with a full staff. One session
 * logs in and walks to the scene, its player data are then filled in place, and each timed pass
 * enters the roster again and waits one frame.
 */
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "playtest/session.h"
#include "ui/router/router.h"
#include "ui/scenes/hanlin_scenes.h"

namespace palace::playtest {
namespace {

void fillRoster(Game& game, int count) {
    PlayerState& player = game.rt.data;
    // The copy serves as the template for the added ministers, so the session must be logged in
    // and have a main minister first.
    Minister minister = player.userMinister.at(*player.mainMinisterId);
    for (int serial = 0; player.userMinisterCount() < count; ++serial) {
        // Ids start at 1 and wrap around the table: with 60 rows, serial 59 gives 60 and serial 60
        // gives 1 again.
        minister.id = serial % game.gSetting.minister.size() + 1;
        minister.starLevel = game.gSetting.minister.at(minister.id).starLevel;
        player.userMinister[MinisterKey{1'000'000 + serial}] = minister;
    }
}

/// Building the roster of 200 ministers, once their data are loaded. The budget is one frame, 33 ms.
void rosterOpens(benchmark::State& state) {
    Session session;
    for (const char* line : {"login veteran", "enter hanlin.roster", "until scene hanlin.allMinisterScene"}) {
        session.run(line);
    }
    fillRoster(session.game(), 200);

    for (auto _ : state) {
        goInto(session.game(), way::roster);
        session.wait(frameTime);
    }
}
BENCHMARK(rosterOpens)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace palace::playtest
