#pragma once

#include "platform/display/held.h"
#include "rules/harbor/voyages.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::harbor {

/// What a dock needs of its screen.
struct DockHost {
    Handle<Group> layer;  ///< takes the dialogs and the departing carriage, above every dock
    Callback onSpent;     ///< the gold or the diplomacy has changed
};

/// One dock, drawn by its state, and all that a tap on it leads to.
class DockView : public View {
public:
    DockView(Parent parent, Game& game, int dock, Point position, DockHost host);

private:
    [[nodiscard]] DockState state() const;
    void redraw();
    void drawLocked();
    void drawBuildable();
    void drawIdle();
    void drawSailing();
    void drawArrived();
    void showRemaining();

    void creatSeaView();
    void depart();
    void offerSpeedUp();
    void takeCountdownBack();
    void collect();

    int dock_;
    Held<DockHost> host_{*this};
    Handle<Group> countdown_;  ///< the speed-up dialog borrows it
    Handle<Text> remaining_;
    Task ticking_;
    Handle<Sprite> departing_;
    Handle<Group> seaView_;
};

}  // namespace palace::harbor
