#include "help/restart_scene.h"

#include "help/steps.h"
#include "ui/hub/stamina_clock.h"
#include "ui/touch_mask.h"

namespace palace::help {

RestartScene::RestartScene(Parent parent, Game& game, const RestartParams& params) : Screen(parent, game) {
    const bool takesLoginName = params.loginName && game.rt.sdkid == Channel::AppStore;
    const std::string account = takesLoginName ? *params.loginName : game.rt.otherid;

    // A load chain that is still running would otherwise lead away from here, with the lost session.
    game.dataNetMod.abandonRequests();
    game.gMusic.stopAll();
    removeHelp(game);
    removeMask(game);

    after(500ms, [&game, account] {
        cancelTiliTimer(game);
        game.upData = true;
        game.initRt();
        game.rt.otherid = account;
        gotoScene(game, scene::login);
    });
}

}  // namespace palace::help
