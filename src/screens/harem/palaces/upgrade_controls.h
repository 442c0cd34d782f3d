#pragma once

#include <functional>

#include "core/game.h"
#include "platform/display/held.h"
#include "ui/controls.h"
#include "ui/scrollers/map_view.h"

// The palace works of the harem map: the opening box, the upgrade controls on each palace and the finish.
namespace palace::harem {

class CountdownBox;

class PalaceWorks {
public:
    /// The pop-ups go into `scene`, which also holds the finish's timer; `rebuild` draws the map anew where it is.
    PalaceWorks(Game& game, Group& scene, std::function<void()> rebuild);

    void openOpeningBox();

    struct Place {
        int position;
        Point spot;
        Point plate;
        Handle<Text> levelLabel;  ///< shows the new level at once after a finish; none on an empty palace
    };

    /// Draws the controls of a palace into the map's `plates`. True when its upgrade waits to be finished: the finish
    /// button then stands in for its plate, name and level.
    bool addControls(Group& plates, Handle<MapView> map, const Place& place);

private:
    void openUpgradeBox(int position);
    void openCountdown(const Place& place);
    void finish(const Place& place, Callback onLost);
    void celebrate(const Place& place);

    Game& game_;
    Group& scene_;
    Held<Callback> rebuild_;  ///< by the scene, which drops it when it is released
    Handle<MapView> map_;
    Handle<CountdownBox> countdown_;
};

}  // namespace palace::harem
