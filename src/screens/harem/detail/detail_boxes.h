#pragma once

#include "ui/boxes/modal_box.h"

namespace palace::harem {

/// Her card and charm now and after a star-up. Every button closes it; only the star-up one calls `onStarUp`.
class StarUpBox : public ModalBox {
public:
    StarUpBox(Parent parent, Game& game, BeautyKey key, Callback onStarUp);
};

/// Asks whether she leaves the palace at `position`. It stays open while the server refuses.
class LeaveBox : public ModalBox {
public:
    LeaveBox(Parent parent, Game& game, int position, Callback onLeft);
};

/// The light of a star-up or a level-up over her card at `center`, under the touch mask; `then` runs when it has gone.
void playRisingLight(Game& game, Group& parent, Point center, Callback then);

}  // namespace palace::harem
