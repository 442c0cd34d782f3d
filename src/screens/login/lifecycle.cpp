#include "screens/login/lifecycle.h"

#include <utility>

#include "ui/boxes/alert_view.h"
#include "ui/boxes/loading_veil.h"
#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace::login {

namespace {

constexpr Seconds longAbsence = 30 * 60;
constexpr Millis retryPause = 1s;

struct Watch {
    bool isListening = false;
    /// Up from a resume until its sync is answered. It is not the request layer's veil, which every failure closes.
    Handle<LoadingVeil> veil;
};

bool isLoggedIn(const Game& game) {
    return !game.rt.RoleID.empty();
}

void saveRunningTime(Game& game) {
    game.gConfigUser.data.timeout = game.runningSeconds();
    game.gConfigUser.save();
}

void resumeRestartRule(Game& game, Seconds now) {
    RuntimeRecord& rt = game.rt;
    const Calendar& calendar = game.platform.calendar();
    const bool wasPaying = std::exchange(rt.iscooguo, false);
    const bool isNewDay = calendar.toDateTime(now).day != calendar.toDateTime(rt.loginTime_seconds).day;
    const Seconds gap = now - rt.suspendTime1;

    rt.difftimeCount += gap;
    if (!wasPaying && (isNewDay || gap >= longAbsence)) gotoScene(game, scene::restart);
}

struct Sync {
    Seconds now = 0;
    std::optional<StaminaSync> stamina;
};

Sync readSync(const Game& game, const Reply& reply) {
    const auto now = game.platform.calendar().timeToNum(reply.text("SystemTime"));
    if (!now) reply["SystemTime"].fail("expected a date and a time");
    return {*now, readStaminaSync(reply)};
}

void applySync(Game& game, const Sync& sync) {
    game.setServerNow(sync.now);
    if (sync.stamina) applyStaminaSync(game, *sync.stamina);
}

void resumeTimeSync(Game& game, const Handle<LoadingVeil>& veil) {
    if (!isLoggedIn(game)) return veil.remove();

    const auto retry = std::make_shared<Task>();
    game.dataNetMod.networkRequest({
        .data = command(game, "20002"),
        .funcCallBack = steps([&game](const Reply& reply) { return readSync(game, reply); },
                              [&game](const Sync& sync) {
                                  applySync(game, sync);
                                  return sync.now;
                              },
                              [&game](Seconds now) { resumeRestartRule(game, now); }),
        .listener = [&game, veil,
                     retry] { *retry = veil->after(retryPause, [&game, veil] { resumeTimeSync(game, veil); }); },
        .aloneAlert = true,
        .onEnded =
            [veil, retry] {
                if (!retry->active()) veil.remove();
            },
    });
}

void onSuspend(Game& game) {
    saveRunningTime(game);
    // While a sync is unanswered the clock still lacks the last absence, which therefore goes on.
    if (!game.state<Watch>().veil) game.rt.suspendTime1 = game.serverNow();
}

void onResume(Game& game) {
    Handle<LoadingVeil>& veil = game.state<Watch>().veil;
    if (!isLoggedIn(game) || veil) return;
    watchForCheatTools(game);
    veil = loading(game);
    resumeTimeSync(game, veil);
}

void systemListener(Game& game, Lifecycle event) {
    switch (event) {
        case Lifecycle::Start: return;
        case Lifecycle::Suspend: return onSuspend(game);
        case Lifecycle::Resume: return onResume(game);
        case Lifecycle::Exit: return saveRunningTime(game);
    }
}

}  // namespace

void watchLifecycle(Game& game) {
    if (std::exchange(game.state<Watch>().isListening, true)) return;
    game.platform.onLifecycle([&game](Lifecycle event) { systemListener(game, event); });
}

void watchForCheatTools(Game& game) {
    if (game.libobjc.checkProcess()) showDataErrorView(game);
}

}  // namespace palace::login
