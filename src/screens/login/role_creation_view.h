#pragma once

#include "platform/widgets/text_field.h"
#include "ui/view.h"

namespace palace::login {

/// Names a new role, and logs it in once the server has made it.
class RoleCreationView : public View {
public:
    RoleCreationView(Parent parent, Game& game);

private:
    void rollName();
    void confirm();

    Handle<TextField> name_;
};

}  // namespace palace::login
