/*
 * Compares the server's present time with the login's, both through the platform's calendar, and
 * marks each reset as done.
 */
#include "core/daily_resets.h"

#include "core/game.h"
#include "rules/daily_reset.h"

namespace palace {
namespace {

DateTime now(const Game& game) {
    return game.platform.calendar().toDateTime(game.serverNow());
}

DateTime login(const Game& game) {
    return game.platform.calendar().toDateTime(game.rt.loginTime_seconds);
}

}  // namespace

// After a login at 22 this falls due at midnight, when the hour drops to 0.
void cleanData(Game& game) {
    if (!game.upData || now(game).hour >= login(game).hour) return;
    renewDailyAllowances(game.gSetting, game.rt.data);
    game.upData = false;
}

void dataReduction(Game& game, std::string_view name, const std::function<void()>& reset) {
    if (now(game).day == login(game).day) return;
    // The name is stored before the reset runs, and a name already there stops it.
    if (game.rt.dataReductions.emplace(name).second) reset();
}

}  // namespace palace
