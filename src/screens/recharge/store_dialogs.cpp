/*
 * Draws what the player sees around a receipt's confirmation: an overlay during the wait, and a
 * dialog that offers another try after a failure. The overlay stays until the caller removes it.
 * The dialog closes itself at any of its answers and calls `checkAgain` for just one of them.
 */
#include "screens/recharge/store_dialogs.h"

#include "ui/boxes/frame.h"
#include "ui/boxes/modal_box.h"
#include "ui/common/palette.h"
#include "ui/touch_mask.h"
#include "ui/view.h"

namespace palace::recharge {

namespace {

constexpr int veilAlpha = 150;
constexpr TextStyle checkingStyle{.size = 32, .color = color::lime, .bold = true};
// The retry dialog, from its frame's area
constexpr BoxSpec retryBox{.heightCount = 260, .images = frames::popup};
constexpr double linesX = 40;
constexpr TextStyle lineStyle{.bold = true};
constexpr double headlineSize = 30;
constexpr double lineSize = 25;
constexpr double checkFailedY = 62;
constexpr double notCreditedY = 112;
constexpr double checkAgainY = 148;
constexpr double answersAboveBottom = 56;
constexpr double answersIn = 105;
constexpr Point toClose{-12, 12};

}  // namespace

Handle<Group> showCheckingOverlay(Game& game, Group& parent, const StoreTexts& texts) {
    auto overlay = parent.addGroup();
    // Added before the text, so that the veil does not dim it.
    addBlocker(*overlay, veilAlpha);
    overlay->addText(game.gString[texts.checking()], checkingStyle, screenCenter);
    return overlay;
}

Handle<Group> showRetryDialog(Game& game, Group& parent, const RetryLook& look, Callback checkAgain) {
    const auto dialog = getBoxInfo(game, parent, retryBox, CloseButton::None, veilAlpha);
    // Lines and buttons are placed from the frame's measured area, so they move with the box.
    const Rect area = dialog->frame().area();

    const double left = area.x + linesX;
    const auto addLine = [&](TextId id, double y, double size) {
        TextStyle style = lineStyle.withColor(look.lineColor);
        style.size = size;
        dialog->addText(game.gString[id], style, {left, area.y + y, ReferencePoint::CenterLeft});
    };
    addLine(look.texts.checkFailed(), checkFailedY, headlineSize);
    addLine(look.texts.notCredited(), notCreditedY, lineSize);
    addLine(look.texts.checkAgainOrLater(), checkAgainY, lineSize);

    // Every answer closes the dialog a moment after the release, under the touch mask.
    Group& box = *dialog;
    // The closures hold the box by reference, which works because the buttons and the delayed step
    // belong to the box. `then` is copied, as the function's own variables are gone by the time of
    // a press.
    const auto addAnswer = [&game, &box](const ButtonImages& images, Place place, Callback then) {
        addSilentButton(box, images, place, [&game, &box, then] {
            maskTouchesFor(game, 100ms);
            box.after(100ms, [&game, &box, then] {
                game.gMusic.play(Sound::btnTouch);
                // The dialog goes before the callback runs, so that the overlay of a new check
                // does not appear together with it.
                box.remove();
                if (then) then();
            });
        });
    };
    const double buttonsY = area.bottom() - answersAboveBottom;
    // The empty callback makes this answer close the dialog and do nothing else, so the receipt on
    // file is not touched.
    addAnswer(ButtonImages::withOver("image/recharge/button/nextcheck.png"), {area.x + answersIn, buttonsY}, {});
    addAnswer(ButtonImages::withOver("image/recharge/button/check.png"), {area.right() - answersIn, buttonsY},
              std::move(checkAgain));
    // Sits 12 in and 12 down from the frame's top right corner, and also just closes.
    addAnswer(ButtonImages::withOver("image/prompt/close.png"), Point{area.right(), area.y} + toClose, {});
    return dialog;
}

}  // namespace palace::recharge
