#pragma once

#include "platform/display/held.h"
#include "rules/nursery/nursery.h"
#include "screens/harem/nursery/nursery_actions.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::prince {

/// What a seat's row needs of its screen.
struct RowHost {
    Handle<Group> dialogs;  ///< takes the speed-up dialog, within the seat view
    Handle<Group> overlay;  ///< above the whole screen: the naming dialog, the child's details, the certificate
    Callback onEnnobled;    ///< after the certificate: the seat is free
};

/// One occupied seat, drawn from its stage, which it follows by its timers while it is shown.
class SeatRow : public View {
public:
    SeatRow(Parent parent, Game& game, std::size_t seat, Point center, RowHost host);

    /// Draws the row from the stage that the stored times give now, once, in place of what it showed.
    void redraw();

private:
    [[nodiscard]] const NurserySeat& seat() const { return player().seat.at(seat_); }
    [[nodiscard]] const Child& child() const;
    [[nodiscard]] nursery::Stage stage() const;

    void drawChildhoodRow();
    void drawNamingRow();
    void drawJuvenileRow();
    void drawEnnobleRow();
    void addPortrait(bool opensDetails);
    void addName(const std::string& name);
    void addStars(Point at);
    Handle<Text> addCountdown(TextId label, Seconds left);
    /// Every second: the countdown, or the next stage when it has run out.
    void tickStage(std::function<Seconds()> left);

    void drawPlayButton();
    void onPlayPressed();
    void play();
    void showGains(const PlayGains& gains);
    void name();
    void ennoble();

    std::size_t seat_;
    Held<RowHost> host_{*this};
    Handle<Text> countdown_;
    Task stageTimer_;
    Handle<Group> playButton_;
    Handle<DisplayObject> gauge_;
    Task coolTimer_;
};

}  // namespace palace::prince
