/*
 * Keeps one blocker handle in the game's state: raising first removes the old one, so no two are
 * up together, and the timed form schedules `removeMask` on the new blocker.
 */
#include "ui/touch_mask.h"

#include "ui/controls.h"
#include "ui/view.h"

namespace palace {

namespace {

struct TouchMask {
    Handle<Box> blocker;
};

}  // namespace

void createMask(Game& game) {
    removeMask(game);
    game.state<TouchMask>().blocker = addBlocker(topLayer(game));
}

void removeMask(Game& game) {
    std::exchange(game.state<TouchMask>().blocker, {}).remove();
}

void maskTouchesFor(Game& game, Millis time) {
    createMask(game);
    game.state<TouchMask>().blocker->after(time, [&game] { removeMask(game); });
}

}  // namespace palace
