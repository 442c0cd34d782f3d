#pragma once

#include "ui/controls.h"
#include "ui/view.h"

namespace palace::login {

/// The operator's page, shown ahead of the account view when the route service asks for it.
class NoticePage : public View {
public:
    NoticePage(Parent parent, Game& game, const Callback& onClosed);
};

}  // namespace palace::login
