/*
 * Holds what the two kinds of field share: the text, the masking, the listeners and the passage of
 * the keyboard focus. Gaining the focus sets up the tap catcher, redraws and sends Began; losing
 * it undoes this and sends Ended. addTextField picks the kind by platform.
 */
#include "platform/widgets/text_field.h"

#include "base/utf8.h"
#include "platform/device/device.h"
#include "platform/display/stage.h"
#include "platform/platform.h"
#include "platform/widgets/native_field.h"
#include "platform/widgets/substitute_field.h"

namespace palace {

TextField::TextField(Parent parent, const TextFieldOptions& options) : Group(parent), isSecure_(options.isSecure) {
    setClip(Rect::around({}, options.size));
    onBlur([this] {
        tapCatcher_.remove();
        // Must come before the refresh and the event, so that both have the composed text.
        commitComposition();
        refresh();
        send({.phase = FieldPhase::Ended});
    });
}

void TextField::setText(std::string_view text) {
    text_ = text;
    refresh();
}

void TextField::setSecure(bool isSecure) {
    isSecure_ = isSecure;
    refresh();
}

void TextField::onInput(std::function<void(const FieldEvent&)> listener) {
    if (alive()) listeners_->push_back(std::move(listener));
}

void TextField::focus() {
    if (!alive()) return;
    // In two steps, because a listener of the last field may answer `Ended` by closing the keyboard.
    stage().input().setKeyboardFocus({});
    // Such a listener may also have removed this field.
    if (!alive()) return;
    stage().input().setKeyboardFocus(Handle<>{this});
    catchStrayTaps();
    refresh();
    send({.phase = FieldPhase::Began});
}

void TextField::blur() {
    if (hasFocus()) stage().input().setKeyboardFocus({});
}

bool TextField::hasFocus() const {
    return stage().input().keyboardFocus().get() == this;
}

std::string TextField::shown(std::string_view text) const {
    // Counts characters, not bytes, so a two-byte letter shows one dot.
    return isSecure_ ? utf8::encode(std::u32string(utf8::length(text), U'•')) : std::string{text};
}

void TextField::send(FieldEvent event) {
    // Filled in here for every event, so callers must store the new text before they send.
    event.text = text_;
    // A listener may add another.
    for (const auto& listener : std::vector{*listeners_}) listener(event);
}

void TextField::catchStrayTaps() {
    // Lies behind all else in the root, so it gets only the taps that nothing else takes. It is no
    // child of the field, hence its removal both on blur and in onRemove.
    tapCatcher_ = stage().root().addBox({screenW, screenH}, {0, 0, 0, 0}, screenCenter);
    tapCatcher_->toBack();
    tapCatcher_->onTap([this] { blur(); });
}

Handle<TextField> addTextField(Platform& platform, Group& parent, const TextFieldOptions& options, const Place& at) {
    Handle<TextField> field;
    if (platform.device().platformName() == "Win") {
        field = parent.add<SubstituteField>(options);
    } else {
        field = parent.add<NativeField>(options);
    }
    field->place(at);
    return field;
}

}  // namespace palace
