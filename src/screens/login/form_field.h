#pragma once

#include <string>

#include "core/game.h"
#include "platform/widgets/text_field.h"
#include "ui/common/palette.h"

namespace palace::login {

struct FormFieldOptions {
    Point position;
    double width = 270;
    Color color = palace::color::graphite;
    std::string text;
    std::string placeholder;
    bool isSecure = false;
};

/// A bare text field, laid over a slot of a panel's picture. It is emptied whenever it gains the focus.
Handle<TextField> addFormField(Game& game, Group& parent, const FormFieldOptions& options);

void closeKeyboard(Game& game);

}  // namespace palace::login
