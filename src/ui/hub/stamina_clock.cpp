/*
 * Counts stamina up from a period start kept in the player state, which the countdowns and the
 * crediting share. StaminaClock runs one timer on the game's main group; its tick works out the
 * countdowns, credits whole periods and then calls the watcher.
 */
#include "ui/hub/stamina_clock.h"

#include "core/game.h"

namespace palace {

StaminaCountdowns staminaCountdowns(const Game& game, int energyMax) {
    const Seconds period = game.gSetting.tiliCoolingTime;
    const Seconds elapsed = game.serverNow() - game.rt.data.kingTiliTime;
    const Seconds missing = energyMax - game.rt.data.king.stamina;
    // With a period of 600, 200 elapsed and 3 points missing, the next point is 400 away and the
    // full bar 3 * 600 - 200 = 1600.
    return missing <= 0 ? StaminaCountdowns{} : StaminaCountdowns{period - elapsed, missing * period - elapsed};
}

void regenerateStamina(Game& game, int energyMax) {
    PlayerState& player = game.rt.data;
    const Seconds period = game.gSetting.tiliCoolingTime;
    const Seconds points = (game.serverNow() - player.kingTiliTime) / period;
    if (points <= 0) return;

    if (player.king.stamina + points > energyMax) {
        player.king.stamina = staminaCap;
        player.kingTiliTime = game.serverNow();
    } else {
        player.king.stamina += static_cast<int>(points);
        // The start moves by whole periods, not to the present: with a period of 600 and 1500
        // elapsed, 2 points move it by 1200 and 300 still count.
        player.kingTiliTime += points * period;
    }
}

void StaminaClock::start(Game& game, Watcher watcher) {
    // Set before the early return, so that a new watcher also hears a tick that is already
    // running.
    watcher_ = std::move(watcher);
    if (timer_.active()) return;

    PlayerState& player = game.rt.data;
    const int energyMax = game.gSetting.kingLv.atOrLast(player.king.level).energyMax;
    const bool wasStale = std::exchange(periodIsStale_, true);
    if (player.king.stamina >= energyMax) return;

    // The first start keeps the period start it finds, and later ones begin a new period. A start
    // of 0 would make the whole server clock count as elapsed time.
    if (wasStale || player.kingTiliTime == 0) player.kingTiliTime = game.serverNow();
    timer_ = game.mainGroup->every(1s, [this, &game, energyMax] { listener(game, energyMax); });
}

void StaminaClock::listener(Game& game, int energyMax) {
    const StaminaCountdowns countdowns = staminaCountdowns(game, energyMax);
    if (game.rt.data.king.stamina >= staminaCap) {
        stop();
    } else {
        regenerateStamina(game, energyMax);
    }
    if (watcher_) watcher_(countdowns, static_cast<double>(game.rt.data.king.stamina) / energyMax);
}

void cancelTiliTimer(Game& game) {
    game.state<StaminaClock>().stop();
}

}  // namespace palace
