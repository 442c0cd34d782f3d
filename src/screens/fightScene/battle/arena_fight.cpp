/*
 * Sends the player into a battle scene with a callback, which turns the finished fight into a
 * report, a change to the arena points and a result panel. The reply to the report is read first,
 * then stored, then shown. One leave action, which goes to the arena and starts its music, is
 * given to both the panel and the report.
 */
#include "screens/fightScene/battle/arena_fight.h"

#include "screens/fightScene/battle/result_panel.h"
#include "screens/fightScene/battle/result_report.h"
#include "ui/scenes/fight_scenes.h"

namespace palace::fightScene {

namespace {

void reportArenaFight(Game& game, const ArenaChallenge& challenge, const FinishedFight& fight) {
    const Matchup matchup = matchupOf(game, fight, challenge.name, challenge.level);
    const auto leave = [&game] {
        gotoScene(game, scene::arena);
        playCourtMusic(game);
    };
    const auto showPanel = fight.view.whileShown([&game, &view = fight.view, matchup, leave](Amount points, int rank) {
        const auto panel = view.add<ResultPanel>(game, matchup, leave);
        if (matchup.isWon) panel->showArenaWin(points, rank);
        panel->showContinueHint();
    });
    // A loss yields 0 points without reading WinScore. Without setPaiwei the pair carries an empty
    // function, which the second step skips.
    const auto onAccepted = steps(
        [challenge, isWon = fight.isWon()](const Reply& reply) {
            const Amount points = isWon ? reply.amount("WinScore") : 0;
            return std::pair{points, challenge.setPaiwei ? challenge.setPaiwei(reply) : std::function<void()>{}};
        },
        [&game](const std::pair<Amount, std::function<void()>>& read) {
            game.rt.data.rank.arenaPoints += read.first;
            if (read.second) read.second();
            return read.first;
        },
        [showPanel, rank = challenge.rankOnWin](Amount points) { showPanel(points, rank); });
    const Form fields{
        {"OpponentID", challenge.opponentId}, {"IsPlayer", challenge.isPlayer}, {"IsWin", fight.isWon() ? 1 : 0}};
    sendResultReport(game, fight.view, {command(game, "24004", fields), onAccepted, leave});
}

}  // namespace

void startArenaFight(Game& game, const ArenaChallenge& challenge) {
    // The challenge is captured by value, because the fight ends long after this call has
    // returned.
    const auto report = [&game, challenge](const FinishedFight& fight) { reportArenaFight(game, challenge, fight); };
    gotoScene(game, scene::battle, {.encounter = {battle::Mode::Arena, challenge.rival}, .onFinished = report});
}

}  // namespace palace::fightScene
