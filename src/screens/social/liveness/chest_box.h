#pragma once

#include "rules/state/events.h"
#include "ui/boxes/modal_box.h"

namespace palace::liveness {

/// What a chest needs and holds.
class ChestBox : public ModalBox {
public:
    ChestBox(Parent parent, Game& game, const LivenessChest& chest);
};

}  // namespace palace::liveness
