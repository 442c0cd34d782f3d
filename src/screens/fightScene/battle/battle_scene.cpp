/*
 * Runs a fight as a chain of timers: the intro ends in the first fightStep, and each step plays
 * its events on the board, then schedules the next until the battle has a result. A veil then
 * darkens the board, and the result goes to the callback from the scene's parameters. The battle
 * decides what happens and how long it takes; the scene only shows it.
 */
#include "screens/fightScene/battle/battle_scene.h"

#include <fmt/format.h>

#include "core/data_check.h"
#include "help/steps.h"
#include "screens/fightScene/battle/banners.h"
#include "screens/fightScene/battle/event_player.h"
#include "screens/fightScene/battle/speed_badge.h"
#include "ui/animations.h"
#include "ui/controls.h"

namespace palace::fightScene {

namespace {

constexpr int guideChapter = 5;
/// The board fades under a veil as the fight closes.
constexpr int closingDim = 255;
constexpr double closingStartAlpha = 0.01;
constexpr double closingEndAlpha = 0.7;

battle::Battle newBattle(Game& game, const battle::Encounter& encounter) {
    Random& random = game.platform.random();
    return {game.gSetting, battle::setUpFight(game.gSetting, game.rt.data, encounter, random), random};
}

}  // namespace

BattleScene::BattleScene(Parent parent, Game& game, const BattleParams& params)
    : Screen(parent, game), battle_(newBattle(game, params.encounter)), onFinished_(*this, params.onFinished) {
    game.gMusic.stopAll();
    game.gMusic.loop(Sound::fightBackground);
    addBackground();
    board_ = add<Board>(game, battle_.fightInfo(), game.platform.random());
    // On the board, so that a consort's or a reinforcement's veil covers it too.
    board_->add<SpeedBadge>(game);

    // When this check fails, neither the intro nor the step chain starts, so the fight stays at
    // its opening position.
    if (!detect_beautyLv(game)) return;
    playIntro();
    if (game.help.isOpen(guideChapter)) help::help5_5(game);
}

void BattleScene::addBackground() {
    // Modes count from 1 and the list from 0, so mode 3 reads entry 2. A mode of 0 would wrap to a
    // huge index, fail the bound and get background 1, as does a mode beyond the list.
    const auto entry = static_cast<std::size_t>(battle_.fightInfo().mode) - 1;
    RuntimeRecord& rt = game_.rt;
    rt.fightBgIndex = entry < rt.fightBg.size() ? rt.fightBg[entry] : 1;
    addBackdrop(*this, fmt::format("image/script/backGround/{}.jpg", rt.fightBgIndex));
}

void BattleScene::playIntro() {
    for (const Slot slot : battle::lineupSlots(Side::Enemy)) animations::apply11(board_->head(slot).body());
    const auto versus = addImage("image/map/fight/vs.png", screenCenter);
    const auto begin = [this, versus] {
        versus->remove();
        after(500ms, [this] {
            showRoundBanner(*board_, 1);
            fightStep();
        });
    };
    animations::apply7(*versus, {.scaleNum = 1.5, .time1 = 300ms, .listener = begin});
}

void BattleScene::fightStep() {
    const battle::Step step = battle_.step(game_.platform.wallClock());
    playStep(*board_, step);
    // The result is looked up after the step is played, so the deciding blow is still shown while
    // the veil comes down.
    if (const auto result = battle_.result()) return closeFight(*result);
    // The speed is read anew for each step, so a change made during one takes effect from the
    // next.
    after(step.length.atSpeed(board_->speed()), [this] { fightStep(); });
}

void BattleScene::closeFight(battle::Result result) {
    const auto veil = addBlocker(*this, closingDim);
    veil->setAlpha(closingStartAlpha);
    veil->animate({.time = 500ms, .alpha = closingEndAlpha, .onComplete = [this, veil, result] {
                       veil->remove();
                       handOver(result);
                   }});
}

void BattleScene::handOver(battle::Result result) {
    const FinishedFight fight{result, battle_.fightInfo(), *this};
    help::removeHelp(game_);
    if (fight.info.mode != battle::Mode::Campaign)
        game_.gMusic.play(fight.isWon() ? Sound::fightWin : Sound::fightLose);
    if (onFinished_) onFinished_(fight);
}

}  // namespace palace::fightScene
