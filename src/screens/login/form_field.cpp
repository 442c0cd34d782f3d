#include "screens/login/form_field.h"

#include "platform/device/device.h"
#include "platform/input/input.h"

namespace palace::login {

namespace {

// An Android keyboard's field is taller, with a larger font, and sits a little lower.
constexpr double fieldHeight = 30;
constexpr double androidFieldHeight = 50;
constexpr double fontSize = 23;
constexpr double androidFontSize = 24;
constexpr double androidDrop = 7;

}  // namespace

Handle<TextField> addFormField(Game& game, Group& parent, const FormFieldOptions& options) {
    const bool isAndroid = game.platform.device().platformName() == "Android";
    // The font sizes come to 17 and 16 after the stage's text scale.
    auto field = addTextField(game.platform, parent,
                              {.size = {options.width, isAndroid ? androidFieldHeight : fieldHeight},
                               .fontSize = isAndroid ? androidFontSize : fontSize,
                               .color = options.color,
                               .hasBackground = false,
                               .placeholder = options.placeholder,
                               .isSecure = options.isSecure},
                              {options.position.x, options.position.y + (isAndroid ? androidDrop : 0)});
    field->setText(options.text);
    field->onInput([field](const FieldEvent& event) {
        if (event.phase == FieldPhase::Began) field->setText("");
        if (event.phase == FieldPhase::Submitted) field->blur();
    });
    return field;
}

void closeKeyboard(Game& game) {
    game.platform.input().setKeyboardFocus({});
}

}  // namespace palace::login
