#pragma once

#include "screens/warriorScene/arena_store.h"
#include "ui/boxes/modal_box.h"

namespace palace::arena {

/// Offers one more challenge, for an item or for gold, when the day's are used up.
class ExtraChallengeBox : public ModalBox {
public:
    ExtraChallengeBox(Parent parent, Game& game, ArenaEntry target);

private:
    void addItemHalf(Group& half);
    void addGoldHalf(Group& half);
    void onPayGold(Amount price);

    ArenaEntry target_;
};

}  // namespace palace::arena
