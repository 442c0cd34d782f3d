/*
 * Builds a title screen whose login button hands over to the given kit, with an animated sprite
 * drawn at almost the same place. The button is added before the sprite, and nothing here reports
 * the outcome of the login or takes the screen down.
 */
#include "ui/outside_kit_login.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/widgets/button.h"

namespace palace {

namespace {

constexpr Point logo{250, 150};
constexpr Point loginButton{241, 659};
constexpr Point spinnerAt{241, 665};
constexpr double spinnerScale = 0.8;

}  // namespace

Handle<Group> createUclogin(Group& parent, LoginKit& otherSdk) {
    const auto screen = parent.addGroup();
    screen->addImage("Default_2.jpg", screenCenter);
    screen->addImage("image/scenceDefault/logo.png", logo);

    ButtonOptions login;
    login.defaultFile = "image/scenceDefault/loginbtn.png";
    login.overFile = "image/scenceDefault/loginbtn_over.png";
    login.onRelease = [&otherSdk] { otherSdk.login(); };
    screen->add<Button>(std::move(login), loginButton);

    constexpr Size cell{148, 148};
    constexpr int frames = 8;
    const std::string sheet = "image/diligence/animation.png";
    // Whole cells in one row of the sheet, rounded down: a width of 600 gives 4. The floor of 1
    // keeps the grid from having no columns when the width is below one cell.
    const int across = std::max(1, static_cast<int>(parent.stage().imageSize(sheet).width / cell.width));
    const auto spinner =
        screen->addSprite(SpriteSheet::grid(sheet, cell, across, frames), {.frames = {}, .time = 800ms}, spinnerAt);
    spinner->setScale(spinnerScale);
    spinner->play();
    return screen;
}

}  // namespace palace
