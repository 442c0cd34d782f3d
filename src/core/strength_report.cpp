#include "core/strength_report.h"

#include <utility>

#include "core/game.h"

namespace palace {

void judgeNationalStrengthChange(Game& game, Amount power, std::function<void()> next) {
    if (std::exchange(game.rt.data.rank.nationalStrength, power) == power) return next ? next() : void();

    // This command spells its session key differently from the others.
    const Form report{
        {"cmd", "10003"}, {"UCGuid", game.gConfigUser.data.UCGuid}, {"SessionId", game.rt.sessionID}, {"Power", power}};
    // What comes after the report goes on under the veil of the chain that sent it; nothing else waits for it.
    VeilHold veil = next ? game.dataNetMod.chainVeil() : VeilHold{};
    game.netModule.request(report, [&game, veil = std::move(veil), next = std::move(next)](const HttpEvent&) {
        if (next) game.dataNetMod.continueChain(veil, next);
    });
}

}  // namespace palace
