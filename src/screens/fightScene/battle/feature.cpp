/*
 * Registers the battle scene and a set of showcases that start sample fights. Arena, duel and
 * in-law fights get a rival parsed from a made-up reply, and the other modes get a fixed lineup of
 * NPCs. Arena and duel samples use the same start functions as real fights, while showFight runs
 * the rest and ends them with a plain result panel that leads to the hub.
 */
#include "screens/fightScene/battle/feature.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "screens/fightScene/battle/arena_fight.h"
#include "screens/fightScene/battle/battle_scene.h"
#include "screens/fightScene/battle/duel_fight.h"
#include "screens/fightScene/battle/result_panel.h"
#include "screens/fightScene/battle/result_report.h"
#include "screens/fightScene/battle/texts.h"
#include "ui/router/loader.h"
#include "ui/scenes/court_scenes.h"

namespace palace::fightScene {

namespace {

using battle::Mode;

// The levels of sample enemies whom the veteran beats, matches and cannot beat.
constexpr int weak = 1;
constexpr int even = 30;
constexpr int strong = 400;

/// An opponent with six ministers, as a reply lists him.
DuelOpponent sampleOpponent(Game& game, int level) {
    std::vector<std::string> ministers;
    for (int uid = 1; uid <= battle::lineupSize; ++uid) {
        const int id = uid * 7;
        // The third minister, for example, has uid 3, id 21 and 15 in the fifth field. The uids 1
        // to 6 must match the lineup in the reply below, or the slots would point at nobody.
        ministers.push_back(fmt::format("[{},{},{},0,{},1,[],[],[],[],[],0,0,0,0,0]", uid, id, level, uid * 5));
    }
    // The fields follow the order in which readOpponent takes them: identity, lineup, ministers,
    // win rate. The two lists that may follow are left out. Doubled braces are how fmt writes a
    // literal brace.
    const std::string reply = fmt::format(R"({{"OpponentList": [[[77, "{}", {}], [1,2,3,4,5,6], [{}], 50]]}})",
                                          game.gString[battle_texts::sampleRival], level, fmt::join(ministers, ","));
    // A store of its own keeps the sample out of the player's live duel state. The opponent is
    // returned as a copy, so he outlives it.
    DuelStore store;
    store.setEnemyData(game.gSetting, JsonReader::parse(reply, "sample opponent"));
    return store.opponents().front();
}

void showArenaFight(Game& game, int level) {
    const DuelOpponent opponent = sampleOpponent(game, level);
    startArenaFight(game, {opponent.rival, opponent.id, 0, opponent.name, opponent.level, 128});
}

// Only the first NPC can be given a troop count. Without one he is set up like the other five, by
// id and level alone.
battle::NpcLineup sampleNpcs(std::optional<double> leaderTroops = {}) {
    return {{{3, even, leaderTroops}, {8, even}, {12, even}, {16, even}, {20, even}, {24, even}}};
}

/// Stands in for the feature that would start such a fight and lead on from it.
void showFight(Game& game, const battle::Encounter& encounter) {
    const auto showResult = [&game](const FinishedFight& fight) {
        const auto leave = [&game] {
            gotoScene(game, scene::hub);
            playCourtMusic(game);
        };
        // The matchup names the sample rebels at level 30 whichever encounter was fought, the
        // in-law rival included.
        fight.view
            .add<ResultPanel>(game, matchupOf(game, fight, game.gString[battle_texts::sampleRebels], even), leave)
            ->showContinueHint();
    };
    gotoScene(game, scene::battle, {encounter, showResult});
}

void showInLawDuel(Game& game) {
    battle::Rival rival = sampleOpponent(game, even).rival;
    // Reuses uid 6, the last of the lineup, whose row is already among the rival's ministers.
    rival.reinforcements.front() = rival.lineup.back();
    rival.consorts = {{.beautyid = 9, .lv = even, .starLevel = 5}, {.beautyid = 14, .lv = even, .starLevel = 4}};
    showFight(game, {Mode::InLawDuel, rival});
}

}  // namespace

void registerBattle(Game& game, Showcases& showcases) {
    addScene<BattleScene>(game, scene::battle);

    // The callback is copied into the showcase, which is run long after registration. Sample
    // enemies for the rival fights are built inside that callback, so nothing is parsed until a
    // showcase has gone through its load chain.
    const auto addShowcase = [&](const char* name, const Callback& start) {
        showcases[name] = [start](Game& shown) {
            loadChain(shown, {load::ministers, load::goods, load::beauties}, start);
        };
    };
    addShowcase("battle.campaign", [&game] { showFight(game, {Mode::Campaign, sampleNpcs()}); });
    addShowcase("battle.instance", [&game] { showFight(game, {Mode::Instance, sampleNpcs()}); });
    addShowcase("battle.conquest", [&game] { showFight(game, {Mode::Conquest, sampleNpcs(100)}); });
    addShowcase("battle.inLaw", [&game] { showInLawDuel(game); });
    addShowcase("battle.arenaWin", [&game] { showArenaFight(game, weak); });
    addShowcase("battle.arenaLoss", [&game] { showArenaFight(game, strong); });
    addShowcase("battle.duelWin", [&game] { startDuelFight(game, sampleOpponent(game, weak)); });
    addShowcase("battle.duelLoss", [&game] { startDuelFight(game, sampleOpponent(game, strong)); });
}

}  // namespace palace::fightScene
