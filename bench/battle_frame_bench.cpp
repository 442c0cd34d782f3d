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
    bench::timeAgainstBareSdl(state, session.platform().stage());
}
BENCHMARK(busiestBattleFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palace::fightScene
