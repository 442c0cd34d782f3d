#pragma once

#include "ui/scenes/hanlin_scenes.h"
#include "ui/view.h"

namespace palace::hanlin {

/// The hall's first screen: every minister that the player has.
class RosterScene : public Screen {
public:
    RosterScene(Parent parent, Game& game, HanlinParams params);

private:
    void onEnter() override;
    void showList();
    /// True when a step is shown.
    bool showGuide();

    HanlinParams params_;
};

}  // namespace palace::hanlin
