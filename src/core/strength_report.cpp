#include "core/strength_report.h"

#include <utility>

#include "core/game.h"

namespace palace {

void judgeNationalStrengthChange(Game& game, Amount power, std::function<void()> next) {
    if (std::exchange(game.rt.data.rank.nationalStrength, power) == power) return next ? next() : void();

    // This command spells its session key differently from the others.
    const Form report{
        {"cmd", "10003"}, {"UCGuid", game.gConfigUser.data.UCGuid}, {"SessionId", game.rt.sessionID}, {"Power", power}};
    game.netModule.request(report, [next = std::move(next)](const HttpEvent&) {
        if (next) next();
    });
}

}  // namespace palace
