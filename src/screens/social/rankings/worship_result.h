#pragma once

#include <string>

#include "platform/display/held.h"
#include "rules/rank/worship.h"
#include "ui/boxes/modal_box.h"

namespace palace::rankings {

/// Whom the player worshipped, and what it gave. Either button closes it and then calls `onClosed`.
class WorshipResult : public ModalBox {
public:
    WorshipResult(Parent parent, Game& game, const std::string& name, const WorshipGain& gain, Callback onClosed);

private:
    void close();

    Held<Callback> onClosed_{*this};
};

}  // namespace palace::rankings
