/*
 * Blocks touches at once, but builds the spinner, its texts and its background in a hidden group
 * that appears only after the delay. A second, independent helper makes a picture that turns in
 * steps.
 */
#include "ui/boxes/loading_veil.h"

#include "ui/controls.h"
#include "ui/view.h"

namespace palace {

namespace {

constexpr const char* spinnerSheet = "image/common/other/loading2.png";

}  // namespace

LoadingVeil::LoadingVeil(Parent parent, const LoadingOptions& options) : Group(parent) {
    const auto delayed = addGroup();
    delayed->setVisible(false);
    if (!options.bgStr.empty()) delayed->addImage(options.bgStr, screenCenter);

    // Counts the frames in one row of the sheet: 416 wide with frames of 104 gives 4. The floor of
    // 1 avoids zero columns when the sheet is narrower than a frame.
    const int across = std::max(1, static_cast<int>(stage().imageSize(spinnerSheet).width / options.frameSize.width));
    const auto spinner =
        delayed->addSprite(SpriteSheet::grid(spinnerSheet, options.frameSize, across, options.frameCount),
                           {.time = 800ms}, options.position);

    Point line = options.textPosition;
    for (const std::string& text : options.text) {
        delayed->addText(text, {.size = 24, .bold = true}, line);
        line.y += 30;
    }

    addBlocker(*this);
    after(options.delayTime, [delayed, spinner] {
        delayed->setVisible(true);
        spinner->play();
    });
}

Handle<LoadingVeil> loading(Game& game, const LoadingOptions& options) {
    return topLayer(game).add<LoadingVeil>(options);
}

Handle<Image> newloadingWait(Group& parent, const LoadingWaitOptions& options) {
    auto wait = parent.addImage(options.filePath, options.size, {});
    // Twelve points make steps of 30 degrees. Taking the remainder before adding keeps the angle
    // from growing through a long wait.
    wait->every(options.speed, [&image = *wait, step = 360.0 / options.pointCount] {
        image.setRotation(std::fmod(image.rotation(), 360) + step);
    });
    return wait;
}

}  // namespace palace
