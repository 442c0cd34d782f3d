/*
 * Edits text at its end only, from key and text events that count while the field has the focus.
 * Each accepted character is stored through setText, which redraws the label, and then sent to the
 * listeners as its own Editing event.
 */
#include "platform/widgets/substitute_field.h"

#include "base/utf8.h"

namespace palace {

SubstituteField::SubstituteField(Parent parent, const TextFieldOptions& options) : TextField(parent, options) {
    addBox(options.size, {255, 255, 255, 0})->setStroke({0, 0, 0}, 1);
    label_ =
        addText("", {.size = 30, .color = {138, 140, 138}}, {-options.size.width / 2, 0, ReferencePoint::CenterLeft});

    onTap([this] { focus(); });
    onKey([this](const KeyEvent& event) { return handleKey(event); });
    onTextInput([this](const TextInputEvent& event) { handleText(event); });
}

void SubstituteField::onRemove() {
    TextField::onRemove();
    send({.phase = FieldPhase::Ended});
}

bool SubstituteField::handleKey(const KeyEvent& event) {
    if (!hasFocus() || !event.down || event.key != KeyCode::Backspace) return false;
    // Cuts a whole character, which may be several bytes.
    if (!text().empty()) setText(utf8::prefix(text(), utf8::length(text()) - 1));
    return true;
}

void SubstituteField::handleText(const TextInputEvent& event) {
    if (event.composing) return;
    for (const char character : event.text) {
        // Each byte of a character outside ASCII fails this test, so such a character is dropped
        // whole.
        const bool isSingleKey = character >= ' ' && character <= '~';
        // The focus is checked for each character, because a listener may have ended the editing
        // after the last one.
        if (!isSingleKey || !hasFocus()) continue;
        const std::string before = text();
        setText(before + character);
        send({.phase = FieldPhase::Editing,
              .newCharacters = {character},
              .oldText = before,
              .startPosition = before.size()});
    }
}

}  // namespace palace
