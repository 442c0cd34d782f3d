/*
 * Measures a page turn in a well-filled treasury. The session logs in, goods are written straight
 * into the player's data before the scene opens, and the list is then found among the objects on
 * the stage. Each timed pass turns one page and waits one frame.
 */
#include <benchmark/benchmark.h>

#include "platform/display/stage.h"
#include "playtest/session.h"
#include "screens/treasury/treasure_scene.h"
#include "ui/scenes/treasury_scenes.h"

namespace palace::treasury {
namespace {

// Climbs from each shown object through its parents and returns the first list met, so the scene
// must already be on the stage.
PagedList& shownList(Game& game) {
    for (const ShownObject& shown : game.platform.stage().shownObjects()) {
        for (Group* group = shown.object->parent(); group; group = group->parent()) {
            if (auto* const list = dynamic_cast<PagedList*>(group)) return *list;
        }
    }
    throw std::logic_error("no list is shown");
}

/// Building the next page of a bag of 1,000 pieces, and running the slide's first frame. The budget is one frame.
void treasuryPageTurn(benchmark::State& state) {
    constexpr int pieces = 1000;
    playtest::Session session;
    session.run("login veteran");
    Game& game = session.game();
    for (int key = 1; key <= pieces; ++key) {
        const GoodsRow& row = game.gSetting.goods.at(key % game.gSetting.goods.size() + 1);
        // Keys run from 1001 to 2000, and levels cycle from 1 to 50: key 49 gets level 50, key 50
        // gets level 1.
        game.rt.data.goods.ofKind(row.typeId)[GoodsKey{pieces + key}] = {.id = row.id, .level = key % 50 + 1};
    }
    gotoScene(game, scene::treasury);
    session.wait(100ms);
    PagedList& list = shownList(game);

    for (auto _ : state) {
        // The last page wraps to the first: of 5 pages, 4 leads to 5 and 5 to 1.
        list.turnTo(list.listPosition().page % list.pageCount() + 1);
        session.wait(frameTime);

        state.PauseTiming();
        // Lets the slide run on with the clock stopped, so that only its first frame is counted.
        session.wait(300ms);
        state.ResumeTiming();
    }
}
BENCHMARK(treasuryPageTurn)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace palace::treasury
