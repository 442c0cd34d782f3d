/*
 * Builds the shared buttons, full-screen input blockers and the return control. `addButton` wraps
 * the caller's callback with the sound and hands it to `addSilentButton`, where the actual
 * `Button` is made. The return control is assembled from such a button and two pictures.
 */
#include "ui/controls.h"

#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace {

namespace {

/// The way back to the court hangs at the top right.
constexpr Point backToCourt{450, 0};

}  // namespace

ButtonImages ButtonImages::withOver(std::string normalImage) {
    std::string pressed = normalImage;
    // A name without a dot makes `rfind` return the largest possible value, which `min` lowers to
    // the length, so the suffix then goes at the end.
    pressed.insert(std::min(pressed.rfind('.'), pressed.size()), "_over");
    return {std::move(normalImage), std::move(pressed)};
}

ButtonImages::ButtonImages(std::string normalImage, std::string pressedImage)
    : normal(std::move(normalImage)), pressed(std::move(pressedImage)) {}

Handle<Button> addButton(Game& game, Group& parent, const ButtonImages& images, Place place, Callback onRelease) {
    // The game is captured by reference and must outlive the button. The sound plays before the
    // callback, and an empty callback is allowed: the button then just makes its sound.
    return addSilentButton(parent, images, place, [&game, onRelease = std::move(onRelease)] {
        game.gMusic.play(Sound::btnTouch);
        if (onRelease) onRelease();
    });
}

Handle<Button> addSilentButton(Group& parent, const ButtonImages& images, Place place, Callback onRelease) {
    return parent.add<Button>(
        ButtonOptions{.defaultFile = images.normal, .overFile = images.pressed, .onRelease = std::move(onRelease)},
        place);
}

Handle<Box> addBlocker(Group& parent, int alpha) {
    auto blocker = parent.addBox({screenW, screenH}, Color::black().withAlpha(alpha), screenCenter);
    // The box takes input whatever its alpha, so an invisible one still blocks.
    blocker->swallowInput();
    return blocker;
}

Handle<Image> addBackdrop(Group& parent, std::string_view image) {
    auto backdrop = parent.addImage(image, {screenW, screenH}, screenCenter);
    backdrop->swallowInput();
    return backdrop;
}

Handle<Group> createHuigongBtn(Game& game, Group& parent, Callback onRelease) {
    // The default is filled in here, before the callback is moved into the button.
    if (!onRelease) onRelease = [&game] { gotoScene(game, scene::hub); };

    // The medallion hangs on a cord, so that medallion and label stand together under the guide's spotlights.
    constexpr double cordLength = 32;
    auto control = parent.addGroup(backToCourt);
    // The button has to exist before the cord and the label: half its width centres both, and its
    // bottom edge carries the label. Its top lies one cord length down, which leaves room for the
    // cord above.
    const auto button = addButton(game, *control, ButtonImages::withOver("image/common/button/huigong/huigong1.png"),
                                  {0, cordLength, ReferencePoint::TopLeft}, std::move(onRelease));
    control->addImage("image/common/button/huigong/cord.png", {button->width() / 2, 0, ReferencePoint::TopCenter});
    control->addImage("image/common/button/huigong/huigong2.png",
                      {button->width() / 2, button->bounds().bottom(), ReferencePoint::TopCenter});
    control->setReferencePoint(ReferencePoint::TopCenter);
    return control;
}

}  // namespace palace
