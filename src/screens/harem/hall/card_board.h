#pragma once

#include "platform/display/held.h"
#include "screens/harem/hall/board_actions.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::harem {

/// The card board: a few draws a day, each turning up an owned beauty's card and an award. After every draw, and
/// however a draw fails, it asks to be built again.
class CardBoard : public View {
public:
    CardBoard(Parent parent, Game& game, Callback rebuild);

private:
    void addControls();
    void startDraw();
    void runDraw();
    void drawFor(BeautyKey key);
    void reveal(const BoardDraw& draw);
    void showAward(const BoardDraw& draw);
    void offerRefill();
    void failed();

    Held<Callback> rebuild_{*this};
    Handle<Group> backs_;
    Handle<Image> centreBack_;
    Handle<Group> controls_;
    Handle<Box> touchLayer_;
};

/// The offer to restore the day's draws with one refill item. `onRefilled` runs once the server confirms it.
void openRefillBox(Game& game, Callback onRefilled);

}  // namespace palace::harem
