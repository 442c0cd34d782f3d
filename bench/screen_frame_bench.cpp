#include <benchmark/benchmark.h>

#include "bare_frame.h"
#include "playtest/session.h"

namespace palace {
namespace {

constexpr Millis step = 50ms;

/// A screen in motion: the script lines that bring it on and start the motion, and how long the motion lasts.
struct Motion {
    std::vector<std::string_view> lines;
    Millis lasts;
};

void start(playtest::Session& session, const Motion& motion) {
    for (const std::string_view line : motion.lines) session.run(line);
}

int objectsInSight(const Stage& stage) {
    const Rect screen{0, 0, screenW, screenH};
    return static_cast<int>(std::ranges::count_if(
        stage.shownObjects(), [&](const ShownObject& shown) { return !shown.box.intersected(screen).empty(); }));
}

/// When the most objects are in sight. A session with the same script goes the same way.
Millis busiestMoment(const Motion& motion) {
    playtest::Session session;
    start(session, motion);
    Millis busiest{0};
    int most = objectsInSight(session.platform().stage());
    for (Millis time = step; time <= motion.lasts; time += step) {
        session.wait(step);
        if (const int count = objectsInSight(session.platform().stage()); count > most) {
            most = count;
            busiest = time;
        }
    }
    return busiest;
}

/// The busiest frame of the motion drawn by our renderer, against SDL drawing the same quads: on SDL's choice of
/// renderer (range 0), and on its software renderer (1), which the window takes where OpenGL draws on the processor.
/// The aim: `overBareSdl` at most 1.5.
void busiestFrame(benchmark::State& state, const Motion& motion) {
    const Millis busiest = busiestMoment(motion);
    playtest::Session session;
    start(session, motion);
    session.wait(busiest);
    Stage& stage = session.platform().stage();
    const std::optional<std::string> renderer = bench::timeAgainstBareSdl(state, stage, state.range(0) != 0);
    if (!renderer) return;
    state.counters["atMs"] = static_cast<double>(busiest.count());
    state.counters["objects"] = objectsInSight(stage);
    state.SetLabel(*renderer);
}

/// The card board's draw: the row shrinks and leaves, a band of backs runs past, her card turns up, and the award.
const Motion cardBoardDraw{{"login veteran", "include tests/journeys/steps/to_harem.play",
                            "tap image mainScene/button/11.png", "until scene harem.chuxiugong.chuxiugongScene",
                            "enter harem.chuxiugong", "wait 300", "tap image button/moveBand.png"},
                           7000ms};

/// The farm's fields with a crop growing under the turning light.
const Motion farmFields{{"login veteran", "include tests/journeys/steps/to_events.play", "enter activity.farm",
                         "until image award_title.png", "tap image common/button/ruku.png", "wait 600",
                         "tap image button/plantBtn.png", "until scene activity.resource.resourceLoot_chooseSeed",
                         "wait 600", "tap image button/fosterBtn.png", "until scene activityScene"},
                        2000ms};

/// A raid on another farm: the two cards come on and clash.
const Motion farmRaid{
    {"login veteran", "include tests/journeys/steps/to_events.play", "enter activity.farm",
     "until image award_title.png", "tap image common/button/ruku.png", "wait 600", "tap image button/lootBtn.png",
     "until scene activity.resource.resourceLoot_Loot", "wait 600", "tap image button/battleBtn.png 2"},
    4000ms};

/// One blow on the pirates' battlefield, and the boss's counter-blow, on replies of the server's shape.
const Motion pirateBlow{
    {"login veteran",
     R"(answer 35001 {"Stat":1,"BeginTime":"2000-01-01 11:00:00","EndTime":"2099-12-31 13:00:00","Killer":"","Top3":["林子墨","陳長風","黃思齊","張承志"],"IsKilled":0})",
     "enter activity.pirates", "until image button/enter.png",
     R"(answer 35004 {"Stat":1,"RoleHarm":19654,"Percent":0.8,"Report":[["林子墨",7030],["陳長風",5624],["黃思齊",4686],["楊哲嘉",19654]]})",
     "tap image button/enter.png", "until image button/attack.png", "wait 600",
     R"(answer 35005 {"Stat":1,"IsKilled":0,"Percent":0.72,"Harm":19654,"RoleHarm":39308,"IsKiller":0,"RoleRank":4,"BossAttack":54235,"Report":[["陳長風",5624],["楊哲嘉",19654],["楊哲嘉",19654]]})",
     "tap image button/attack.png"},
    5000ms};

BENCHMARK_CAPTURE(busiestFrame, cardBoard, cardBoardDraw)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(busiestFrame, farm, farmFields)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(busiestFrame, farmRaid, farmRaid)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(busiestFrame, pirateBattlefield, pirateBlow)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palace
