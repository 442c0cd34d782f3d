#pragma once

#include "ui/view.h"

namespace palace::harbor {

/// The quay with its five docks, under a bar with the diplomacy and the gold.
class HarborScene : public Screen {
public:
    HarborScene(Parent parent, Game& game);

private:
    void createHarborView();
    void refreshTopBar();

    Handle<Text> diplomacy_;
    Handle<Text> gold_;
};

}  // namespace palace::harbor
