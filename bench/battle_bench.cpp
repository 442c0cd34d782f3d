#include <benchmark/benchmark.h>

#include "base/install_paths.h"
#include "rules/battle/battle.h"

namespace palace::battle {
namespace {

/// Six against six with talents, consorts and reinforcements, and too many troops for anybody to fall.
FightInfo stalemate(const Tables& tables) {
    const auto random = makeRandom(1);
    const auto recruit = [&] {
        const Attributes attributes{{500, 250, 1e9}};
        return Fighter{.attribute = attributes,
                       .baseAttr = attributes,
                       .skillInfo = &random->pick(tables.ministerSkillNew.rows()),
                       .talents = {&random->pick(tables.mTalents.rows()), &random->pick(tables.mTalents.rows())}};
    };
    FightInfo info{.mode = Mode::Arena};
    for (Slot slot = 1; slot <= lineupSlotCount; ++slot) info.fighters[slot] = recruit();
    // Her skill heals: a consort's blow takes a share of any number of troops.
    const Consort healer{.beautyid = 3};
    info.own = info.enemy = {.consorts = {healer}, .reinforcements = {{recruit(), {1, 4, 7, 10, 13, 16, 19}}}};
    return info;
}

void twentyRoundFight(benchmark::State& state) {
    const Tables tables = loadTables(defaultTablesDir());
    const FightInfo info = stalemate(tables);
    const auto random = makeRandom(2);
    Seconds now = 0;
    for (auto _ : state) {
        Battle battle{tables, info, *random};
        benchmark::DoNotOptimize(runToEnd(battle, ++now));
        if (battle.roundNum() <= lastRound) return state.SkipWithError("the fight ended early");
    }
}

BENCHMARK(twentyRoundFight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace palace::battle
