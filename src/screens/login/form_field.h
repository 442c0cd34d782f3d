#pragma once

#include <functional>
#include <string>

#include "core/game.h"
#include "platform/widgets/text_field.h"

namespace palace::login {

struct FormFieldOptions {
    Point position;
    double width = 270;
    Color color{88, 87, 87};
    std::string text;
    std::string placeholder;
    bool isSecure = false;
    std::function<void(bool hasFocus)> onFocus;
};

/// A bare text field, laid over a slot of a panel's picture. It is emptied whenever it gains the focus.
Handle<TextField> addFormField(Game& game, Group& parent, const FormFieldOptions& options);

void closeKeyboard(Game& game);

}  // namespace palace::login
