#include "screens/recharge/store_dialogs.h"

#include "ui/boxes/frame.h"
#include "ui/boxes/modal_box.h"
#include "ui/common/palette.h"
#include "ui/touch_mask.h"
#include "ui/view.h"

namespace palace::recharge {

namespace {

constexpr int veilAlpha = 150;
constexpr double dialogHeight = 260;

}  // namespace

Handle<Group> showCheckingOverlay(Game& game, Group& parent, const StoreTexts& texts) {
    auto overlay = parent.addGroup();
    addBlocker(*overlay, veilAlpha);
    overlay->addText(game.gString[texts.checking()], {.size = 32, .color = color::lime, .bold = true}, screenCenter);
    return overlay;
}

Handle<Group> showRetryDialog(Game& game, Group& parent, const RetryLook& look, Callback checkAgain) {
    const auto dialog =
        getBoxInfo(game, parent, {.heightCount = dialogHeight, .images = frames::popup}, CloseButton::None, veilAlpha);
    const Rect area = dialog->frame().area();

    const double left = area.x + 40;
    const auto addLine = [&](TextId id, double y, double size) {
        dialog->addText(game.gString[id], {.size = size, .color = look.lineColor, .bold = true},
                        {left, area.y + y, ReferencePoint::CenterLeft});
    };
    addLine(look.texts.checkFailed(), 62, 30);
    addLine(look.texts.notCredited(), 112, 25);
    addLine(look.texts.checkAgainOrLater(), 148, 25);

    // Every answer closes the dialog a moment after the release, under the touch mask.
    Group& box = *dialog;
    const auto addAnswer = [&game, &box](const ButtonImages& images, Place place, Callback then) {
        addSilentButton(box, images, place, [&game, &box, then] {
            maskTouchesFor(game, 100ms);
            box.after(100ms, [&game, &box, then] {
                game.gMusic.play(Sound::btnTouch);
                box.remove();
                if (then) then();
            });
        });
    };
    const double buttonsY = area.bottom() - 56;
    addAnswer("image/recharge/button/nextcheck.png", {area.x + 105, buttonsY}, {});
    addAnswer("image/recharge/button/check.png", {area.right() - 105, buttonsY}, std::move(checkAgain));
    addAnswer("image/prompt/close.png", {area.right() - 12, area.y + 12}, {});
    return dialog;
}

}  // namespace palace::recharge
