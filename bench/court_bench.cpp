#include <benchmark/benchmark.h>

#include "playtest/session.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace::playtest {
namespace {

/// Leaves `from`, then builds and draws `to`, both of them seen before. The budget is one frame, 33 ms.
void reenter(benchmark::State& state, auto from, auto to) {
    Session session;
    session.run("login veteran");
    const auto show = [&session](auto id) {
        gotoScene(session.game(), id);
        session.wait(34ms);
        benchmark::DoNotOptimize(session.platform().colorAt(screenCenter));
    };
    show(to);
    for (auto _ : state) {
        state.PauseTiming();
        show(from);
        state.ResumeTiming();
        show(to);
    }
}
BENCHMARK_CAPTURE(reenter, court, scene::hub, scene::throneRoom)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(reenter, hub, scene::throneRoom, scene::hub)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace palace::playtest
