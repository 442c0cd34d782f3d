#include "base/install_paths.h"
#include "rules/battle/fight_fixture.h"

namespace palace::battle {
namespace {

/// Any talent, skill and consort on anybody: far more mixtures than the shipped ministers have.
void fillAtRandom(FightInfo& info, const Tables& tables, Random& random) {
    const auto recruit = [&] {
        const MinisterRow& row = random.pick(tables.minister.rows());
        return Fighter{.attribute = row.att,
                       .baseAttr = row.att,
                       .skillInfo = &random.pick(tables.ministerSkillNew.rows()),
                       .talents = {&random.pick(tables.mTalents.rows()), &random.pick(tables.mTalents.rows())}};
    };
    for (Slot slot = 1; slot <= lineupSlotCount; ++slot) {
        if (random.roll(4) > 1) info.fighters[slot] = recruit();
    }
    for (Support* support : {&info.own, &info.enemy}) {
        const int rank = random.roll(tables.concubineTitles.size());
        support->consorts = {{.beautyid = random.roll(tables.beauty.size()),
                              .titleId = rank,
                              .titleSkill = tables.concubineTitles.at(rank).skill}};
        support->reinforcements = {{recruit(), {random.roll(3), 5}}};
    }
}

/// What must hold for every step, given the troops before it.
void checkStep(const Step& step, const BySlot<Troops>& before) {
    BySlot<bool> isTold;
    for (const Event& event : step.events) {
        ASSERT_TRUE(!actorOf(event) || before[actorOf(event)].left > 0) << "a fallen fighter acts";
        ASSERT_LE(event.at.atSpeed(3), step.length.atSpeed(3)) << "an event outlasts its step";
        std::visit(
            [&](const auto& what) {
                if constexpr (requires { what.hit; }) isTold[what.hit.slot] = true;
                if constexpr (requires { what.amount; }) isTold[what.slot] = true;
                if constexpr (requires { what.hits; }) {
                    for (const Impact& hit : what.hits) isTold[hit.slot] = true;
                }
            },
            event.what);
    }
    const bool consortActs = !eventsOf<ConsortSkill>(step.events).empty();
    for (Slot slot = 1; slot <= lineupSlotCount; ++slot) {
        const Troops& now = step.after[slot];
        ASSERT_LE(now.left, now.full);
        ASSERT_TRUE(before[slot].left > 0 || now.left == before[slot].left) << "the fallen stay as they fell";
        ASSERT_TRUE(now.left >= before[slot].left || isTold[slot] || consortActs) << "a loss that nothing shows";
    }
}

TEST(RandomFights, EndByTheLastRoundAndKeepTheRulesInEveryMode) {
    constexpr int fightsPerMode = 400;
    constexpr int modes = static_cast<int>(Mode::Conquest);
    const Tables tables = loadTables(defaultTablesDir());
    int wins = 0;
    for (int seed = 0; seed < modes * fightsPerMode; ++seed) {
        SCOPED_TRACE(seed);
        const auto random = makeRandom(static_cast<std::uint64_t>(seed), static_cast<std::uint64_t>(seed) + 1);
        FightInfo info{.mode = static_cast<Mode>(seed % modes + 1)};
        if (info.mode == Mode::Arena && random->roll(2) == 1) info.openingSide = Side::Enemy;
        fillAtRandom(info, tables, *random);

        BySlot<Troops> before;
        for (Slot slot = 1; slot <= lineupSlotCount; ++slot) {
            if (info.fighters[slot]) before[slot].left = info[slot].troops();
        }
        Battle battle{tables, std::move(info), *random};
        for (Seconds now = 0; !battle.result(); now += 2) {
            ASSERT_LT(now, 5000) << "the fight does not end";
            const Step step = battle.step(now);
            ASSERT_NO_FATAL_FAILURE(checkStep(step, before));
            before = step.after;
        }
        ASSERT_LE(battle.roundNum(), lastRound + 1);
        wins += battle.result() == Result::Won ? 1 : 0;
    }
    EXPECT_NEAR(wins, modes * fightsPerMode / 2, modes * fightsPerMode / 5) << "like sides should be well matched";
}

}  // namespace
}  // namespace palace::battle
