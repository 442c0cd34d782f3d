#include "screens/login/form_field.h"

#include "platform/device/device.h"
#include "platform/input/input.h"

namespace palace::login {

Handle<TextField> addFormField(Game& game, Group& parent, const FormFieldOptions& options) {
    const bool isAndroid = game.platform.device().platformName() == "Android";
    // The font sizes come to 17 and 16 after the stage's text scale.
    auto field = addTextField(game.platform, parent,
                              {.size = {options.width, isAndroid ? 50 : 30},
                               .fontSize = isAndroid ? 24.0 : 23.0,
                               .color = options.color,
                               .hasBackground = false,
                               .placeholder = options.placeholder,
                               .isSecure = options.isSecure},
                              {options.position.x, options.position.y + (isAndroid ? 7 : 0)});
    field->setText(options.text);
    field->onInput([field, onFocus = options.onFocus](const FieldEvent& event) {
        if (event.phase == FieldPhase::Began) field->setText("");
        if (event.phase == FieldPhase::Submitted) field->blur();
        if (onFocus) onFocus(field->hasFocus());
    });
    return field;
}

void closeKeyboard(Game& game) {
    game.platform.input().setKeyboardFocus({});
}

}  // namespace palace::login
