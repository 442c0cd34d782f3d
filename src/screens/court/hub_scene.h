#pragma once

#include "ui/scrollers/map_view.h"
#include "ui/view.h"

namespace palace::court {

/// The palace map, from which every feature is reached.
class HubScene : public Screen {
public:
    HubScene(Parent parent, Game& game);

    void onExit() override { map_->cleanUp(); }

    /// Sets two files of attendants walking to and fro. The hub itself never starts them.
    void addWalkingFigures();

private:
    /// Starts the step of the first open guide chapter. False when all are finished.
    bool startHubGuide();

    void addMap(bool isLocked);
    void addIcons();
    void addAchievementIcon(bool isGuided);
    void addClouds();

    Handle<MapView> map_;
    /// Over the map and under every control, so that no cloud hides a button or its red dot.
    Handle<Group> clouds_;
};

}  // namespace palace::court
