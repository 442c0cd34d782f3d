/*
 * Plays whole fights from seeded random setups and checks rules that must hold whatever was drawn,
 * instead of expecting exact outcomes. One test fills the fight directly, the other goes through a
 * player state, a stage in JSON and setUpFight. Both end in fightToTheEnd, which steps the battle
 * and gives checkStep each step together with the troops left by the step before. A single
 * generator serves setup and fight alike, so the traced seed is enough to replay a failure, and an
 * added or reordered draw changes everything drawn after it.
 */
#include <fmt/format.h>

#include "base/install_paths.h"
#include "rules/acquisition.h"
#include "rules/battle/battle_tables.h"
#include "rules/battle/fight_fixture.h"
#include "rules/battle/setup.h"
#include "rules/events/instance.h"

namespace palace::battle {
namespace {

/// Any talent, skill and consort on anybody: far more mixtures than the shipped ministers have.
void fillAtRandom(FightInfo& info, const Tables& tables, Random& random) {
    const auto recruit = [&] {
        const MinisterRow& row = random.pick(tables.minister.rows());
        // Braced initialisers are evaluated from left to right, so the draws for skill and talents
        // come in a fixed order and a seed gives the same fighter everywhere. Skill and talents
        // are pointers into the tables, which must outlive the fight.
        return Fighter{.attribute = row.att,
                       .baseAttr = row.att,
                       .skillInfo = &random.pick(tables.ministerSkillNew.rows()),
                       .talents = {&random.pick(tables.mTalents.rows()), &random.pick(tables.mTalents.rows())}};
    };
    for (Slot slot = 1; slot <= lineupSlotCount; ++slot) {
        // Three places in four are filled on average, so gaps in both lineups are tested as well.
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
        // Slot 0 means that nobody acts. The troops from before the step count, so a fighter who
        // falls within the step may still have acted in it.
        ASSERT_TRUE(!actorOf(event) || before[actorOf(event)].left > 0) << "a fallen fighter acts";
        ASSERT_LE(event.at.atSpeed(3), step.length.atSpeed(3)) << "an event outlasts its step";
        std::visit(
            [&](const auto& what) {
                // An event shows a loss through one hit, through an amount with its slot, or
                // through a list of hits. The members are probed at compile time, so a new event
                // type that uses these names is covered without a change here.
                if constexpr (requires { what.hit; }) isTold[what.hit.slot] = true;
                if constexpr (requires { what.amount; }) isTold[what.slot] = true;
                if constexpr (requires { what.hits; }) {
                    for (const Impact& hit : what.hits) isTold[hit.slot] = true;
                }
            },
            event.what);
    }
    // A consort's skill lifts the check for unexplained losses from all slots of that step.
    const bool consortActs = !eventsOf<ConsortSkill>(step.events).empty();
    for (Slot slot = 1; slot <= lineupSlotCount; ++slot) {
        const Troops& now = step.after[slot];
        ASSERT_LE(now.left, now.full);
        // Empty places pass here too, as their count must stay what it was.
        ASSERT_TRUE(before[slot].left > 0 || now.left == before[slot].left) << "the fallen stay as they fell";
        ASSERT_TRUE(now.left >= before[slot].left || isTold[slot] || consortActs) << "a loss that nothing shows";
    }
}

/// Plays the fight out, checking every step, and says whether it was won.
void fightToTheEnd(const Tables& tables, FightInfo info, Random& random, bool& isWon) {
    BySlot<Troops> before;
    for (Slot slot = 1; slot <= lineupSlotCount; ++slot) {
        // This has to be read before info is moved into the battle. Only left is filled in,
        // because checkStep never looks at the full count of the earlier troops.
        if (info.fighters[slot]) before[slot].left = info[slot].troops();
    }
    Battle battle{tables, std::move(info), random};
    for (Seconds now = 0; !battle.result(); now += 2) {
        // With two seconds a step this allows 2500 steps, so a fight that never gets a result
        // fails instead of hanging.
        ASSERT_LT(now, 5000) << "the fight does not end";
        const Step step = battle.step(now);
        // A fatal assertion leaves only the function it stands in, so without this wrapper the
        // loop would go on after a broken step.
        ASSERT_NO_FATAL_FAILURE(checkStep(step, before));
        before = step.after;
    }
    ASSERT_LE(battle.roundNum(), lastRound + 1);
    // Fatal assertions need a function that returns void, hence the outcome goes out by reference.
    // After a failure the caller's false stays.
    isWon = battle.result() == Result::Won;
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

        bool isWon = false;
        ASSERT_NO_FATAL_FAILURE(fightToTheEnd(tables, std::move(info), *random, isWon));
        wins += isWon ? 1 : 0;
    }
    // The margin is a fifth of all fights around one half, so a share of wins from 30 to 70
    // percent passes, counted over all modes together.
    EXPECT_NEAR(wins, modes * fightsPerMode / 2, modes * fightsPerMode / 5) << "like sides should be well matched";
}

/// A stage as a server may send it: any minister of the NPC table at any level, places that name no row, ids that the
/// table lacks, and consorts, which an instance fight gives to neither side.
std::string randomStage(const Tables& tables, Random& random) {
    const int npcs = tables.get<BattleTables>().ministerNPC.size();
    std::string lineup;
    std::string rows;
    for (int place = 1; place <= instanceLineupSize; ++place) {
        // About one place in four gets 0 and so names no row, although a row for that place is
        // still written below.
        lineup += fmt::format("{}{}", place > 1 ? "," : "", random.roll(4) == 1 ? 0 : place);
        const int npcId = random.roll(8) == 1 ? 99999 : random.roll(npcs);
        rows += fmt::format("{}[{},{},{}]", place > 1 ? "," : "", place, npcId, random.roll(400));
    }
    // Doubled braces come out as single ones; the plain pairs take the lineup and the rows of
    // place, NPC and level.
    return fmt::format(R"({{"Opponent":[[{}],[{}],[[1,3,2,1,0]]],"Level":1,"Times":1,
        "OpenTime":[["2026-01-01 09:00","2026-01-01 11:30"],["2026-01-01 19:00","2026-01-01 21:00"]]}})",
                       lineup, rows);
}

/// The player's lineup: any ministers of the table, of any level and star, in any places.
PlayerState randomPlayer(const Tables& tables, Random& random) {
    PlayerState state;
    for (std::size_t place = 0; place < state.ministerBattleArray.size(); ++place) {
        if (random.roll(3) == 1) continue;
        // Keys count from 1 by place and stay unique even when the same minister is drawn twice.
        const MinisterKey key{static_cast<int>(place) + 1};
        addUserMinister(tables, state, random.roll(tables.minister.size()), key);
        Minister& minister = state.userMinister.at(key);
        minister.lv = random.roll(400);
        minister.breakStarLevel = random.roll(3) - 1;
        state.ministerBattleArray[place] = key;
    }
    return state;
}

TEST(RandomFights, InstanceStagesAsServersSendThemEndAndKeepTheRules) {
    constexpr int fights = 300;
    const Tables tables = loadTables(defaultTablesDir());
    int wins = 0;
    for (int seed = 0; seed < fights; ++seed) {
        SCOPED_TRACE(seed);
        const auto random = makeRandom(static_cast<std::uint64_t>(seed), static_cast<std::uint64_t>(seed) + 7);
        const PlayerState state = randomPlayer(tables, *random);
        const InstanceStage stage = readInstanceStage(tables, JsonReader::parse(randomStage(tables, *random), "stage"));
        FightInfo info = setUpFight(tables, state, {Mode::Instance, getEnemyFightInfo(stage)}, *random);

        bool isWon = false;
        ASSERT_NO_FATAL_FAILURE(fightToTheEnd(tables, std::move(info), *random, isWon));
        wins += isWon ? 1 : 0;
    }
    // Of 300 fights, 31 to 269 may be won.
    EXPECT_GT(wins, fights / 10) << "stages of any level against lineups of any level are won now and then";
    EXPECT_LT(wins, fights * 9 / 10) << "and lost now and then";
}

}  // namespace
}  // namespace palace::battle
