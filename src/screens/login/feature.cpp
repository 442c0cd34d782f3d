#include "screens/login/feature.h"

#include "screens/login/login_scene.h"
#include "ui/scenes/court_scenes.h"

namespace palace::login {

void registerLogin(Game& game, Showcases& showcases) {
    addScene<LoginScene>(game, scene::login);
    showcases["login.notice"] = [](Game& shown) {
        if (const auto login = shown.platform.scenes().current().as<LoginScene>()) login->openNoticeView();
    };
}

}  // namespace palace::login
