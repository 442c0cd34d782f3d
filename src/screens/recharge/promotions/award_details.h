#pragma once

#include "rules/awards/award_card.h"
#include "ui/boxes/modal_box.h"

namespace palace::promotions {

/// What an item or a dynamic gift on offer does, and how many the player holds.
class ItemDetailBox : public ModalBox {
public:
    ItemDetailBox(Parent parent, Game& game, const AwardCard& award);
};

/// A beauty's or a minister's large card on a scroll, with the lines of the gallery.
class CardDetail : public ModalBox {
public:
    CardDetail(Parent parent, Game& game, const AwardCard& award);
};

/// The detail of an award card that was tapped, for the types that have one.
void showAwardDetail(Game& game, Group& parent, const AwardCard& award);

}  // namespace palace::promotions
