#include <benchmark/benchmark.h>

#include "playtest/session.h"

namespace palace::playtest {
namespace {

/// From the splash's last frame until the login scene is built and drawn, with cold caches. The budget is 250 ms.
void loginSceneAfterSplash(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        session->wait(480ms);
        session->platform().colorAt(screenCenter);
        state.ResumeTiming();

        session->run("until image loginBox.png");
        benchmark::DoNotOptimize(session->platform().colorAt(screenCenter));

        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(loginSceneAfterSplash)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace palace::playtest
