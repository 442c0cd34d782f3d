#include <benchmark/benchmark.h>

#include "bare_frame.h"
#include "playtest/session.h"
#include "screens/fightScene/battle/event_player.h"
#include "ui/scenes/battle_scenes.h"

namespace palace::fightScene {
namespace {

Board& shownBoard(Game& game) {
    for (const Handle<>& child : game.platform.scenes().current()->children()) {
        if (auto* const board = dynamic_cast<Board*>(&*child)) return *board;
    }
    throw std::logic_error("no battle is shown");
}

/// Marks on all twelve heads, and a full-screen skill that hits six of them critically.
battle::Step busiestStep(const MinisterSkillRow& skill) {
    battle::MarksRefreshed refresh;
    refresh.marks.values.fill({battle::Arrow::Up, battle::Arrow::Down, true, true});
    battle::SkillAttack attack{1, &skill};
    for (const Slot slot : battle::lineupSlots(Side::Enemy)) attack.hits.push_back({slot, 12345, true});
    return {.events = {{{}, refresh}, {{}, attack}}};
}

/// The aim: `overBareSdl` at most 1.5.
void busiestBattleFrame(benchmark::State& state) {
    playtest::Session session;
    for (const char* line : {"login veteran", "enter battle.campaign", "until image vs.png"}) session.run(line);
    MinisterSkillRow skill = session.game().gSetting.ministerSkillNew.at(2);
    skill.playType = PlayType::FullScreen;
    playStep(shownBoard(session.game()), busiestStep(skill));
    session.wait(550ms);

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const WindowPtr window{SDL_CreateWindow("bench", 0, 0, static_cast<int>(screenW), static_cast<int>(screenH), 0)};
    const RendererPtr output{SDL_CreateRenderer(window.get(), -1, 0)};
    if (!output) return state.SkipWithError(SDL_GetError());
    bench::BareFrame bare{*output, session.platform().stage()};
    Renderer renderer{*output, session.platform().stage()};

    const auto cpuTimeOf = [&](const auto& draw) { return bench::cpuTimeOf(*output, draw); };
    cpuTimeOf([&] { renderer.render(); });
    double ours = 0;
    double theirs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ours += cpuTimeOf([&] { renderer.render(); });
        theirs += cpuTimeOf([&] { bare.draw(); });
    }
    state.counters["quads"] = static_cast<double>(bare.quadCount());
    state.counters["frameMs"] = {ours * 1000, benchmark::Counter::kAvgIterations};
    state.counters["overBareSdl"] = ours / theirs;
}
BENCHMARK(busiestBattleFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palace::fightScene
