/*
 * Follows one finger at a time and turns its touch into a pressed look and a release. handleTouch
 * calls onEvent first, then may hand a drag to an enclosing scroll view, and otherwise updates the
 * picture and fires. Either callback may remove the button, so alive() is checked after the first
 * and nothing is touched after the second.
 */
#include "platform/widgets/button.h"

#include <cmath>

#include "platform/widgets/scroll_view.h"

namespace palace {

namespace {

constexpr double dragDistance = 10;

}  // namespace

Button::Button(Parent parent, ButtonOptions options, const Place& at)
    : Group(parent),
      options_(*this, std::move(options)),
      face_(addImage(options_->defaultFile)),
      label_(addText(options_->label, options_->labelStyle)) {
    place(at);
    // Taps stop here too, but the wheel goes on to the list that the button may lie in.
    onTap([] {});
    onTouch([this](const TouchEvent& touch) { handleTouch(touch); });
}

void Button::setImages(std::string defaultFile, std::string overFile) {
    options_->defaultFile = std::move(defaultFile);
    options_->overFile = std::move(overFile);
    showPressed(pressed_);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) showPressed(false);
}

void Button::handleTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began && !finger_) finger_ = touch.id;
    // Also drops a touch that began elsewhere, since an empty finger_ equals no id.
    if (finger_ != touch.id) return;
    if (touch.isOver()) finger_.reset();

    if (enabled_ && options_->onEvent) options_->onEvent(touch);
    // The listener may have removed the button, or passed the touch on.
    if (!alive() || (!finger_ && !touch.isOver())) return;
    if (touch.phase == TouchPhase::Moved && handOverDrag(touch)) return;

    const bool isOnButton = enabled_ && localBounds().contains(screenToLocal(touch.position));
    // Worked out before showPressed clears pressed_, on which it depends.
    const bool fires = touch.phase == TouchPhase::Ended && pressed_ && isOnButton && isShown();
    showPressed(isOnButton && !touch.isOver());
    if (fires && options_->onRelease) options_->onRelease();
}

bool Button::handOverDrag(const TouchEvent& touch) {
    // The longer axis counts: a travel of 8 by 8 stays with the button, 11 by 0 leaves it.
    if (std::max(std::abs(touch.travel().x), std::abs(touch.travel().y)) <= dragDistance) return false;
    for (Group* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* const view = dynamic_cast<ScrollView*>(ancestor)) {
            view->takeFocus(touch);
            return true;
        }
    }
    return false;
}

void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    const std::string& file = pressed ? pressedImage() : normalImage();
    if (alive() && face_->path() != file) face_->setImage(file);
}

}  // namespace palace
