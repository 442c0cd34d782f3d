#pragma once

#include "platform/display/held.h"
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
    void addInheritButton(Group& row, MinisterKey key, const Minister& minister);
    /// True when a step is shown.
    bool showGuide();

    Held<HanlinParams> params_{*this};
};

}  // namespace palace::hanlin
