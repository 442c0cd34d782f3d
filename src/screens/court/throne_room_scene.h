#pragma once

#include <string_view>
#include <vector>

#include "ui/scenes/court_scenes.h"
#include "ui/view.h"

namespace palace::court {

/// The court: the levy, the daily sign-in and the notice board.
class ThroneRoomScene : public Screen {
public:
    ThroneRoomScene(Parent parent, Game& game, const ThroneRoomParams& params);

private:
    enum class Greeting { None, AfterPanel };

    void addClouds();
    void addButtons();

    /// Decides what opens by itself: the notice board, the sign-in panel, the guide or just the greeting.
    void runOpeningSequence(bool isFromLogin);
    void onFirstNoticeClosed();

    /// Loads what a chest's claim needs, and then opens the panel.
    void openSignPanel(Greeting greeting, std::vector<std::string_view> loads = {});
    void playCourtGreeting();

    bool isPanelOpen_ = false;
};

}  // namespace palace::court
