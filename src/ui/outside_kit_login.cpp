#include "ui/outside_kit_login.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/widgets/button.h"

namespace palace {

Handle<Group> createUclogin(Group& parent, LoginKit& otherSdk) {
    const auto screen = parent.addGroup();
    screen->addImage("Default_2.jpg", screenCenter);
    screen->addImage("image/scenceDefault/logo.png", {250, 150});

    ButtonOptions login;
    login.defaultFile = "image/scenceDefault/loginbtn.png";
    login.overFile = "image/scenceDefault/loginbtn_over.png";
    login.onRelease = [&otherSdk] { otherSdk.login(); };
    screen->add<Button>(std::move(login), Place{241, 659});

    constexpr Size cell{148, 148};
    constexpr int frames = 8;
    const std::string sheet = "image/diligence/animation.png";
    const int across = std::max(1, static_cast<int>(parent.stage().imageSize(sheet).width / cell.width));
    const auto spinner =
        screen->addSprite(SpriteSheet::grid(sheet, cell, across, frames), {.frames = {}, .time = 800ms}, {241, 665});
    spinner->setScale(0.8);
    spinner->play();
    return screen;
}

}  // namespace palace
