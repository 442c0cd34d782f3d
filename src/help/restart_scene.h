#pragma once

#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace::help {

/// Shows nothing: it throws the runtime record away and returns to the login with only the account name.
class RestartScene : public Screen {
public:
    RestartScene(Parent parent, Game& game, const RestartParams& params);
};

}  // namespace palace::help
