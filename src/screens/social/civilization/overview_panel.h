#pragma once

#include <functional>

#include "platform/display/held.h"
#include "ui/boxes/modal_box.h"

namespace palace::civilization {

/// The bonuses of every lit node summed, over a grid of all the tiers, from which an opened one is picked.
class OverviewPanel : public ModalBox {
public:
    OverviewPanel(Parent parent, Game& game, std::function<void(int tier)> onPick);

private:
    void addTotals();
    void addTiers();
    void addTier(Group& cell, int tier);

    Held<std::function<void(int)>> onPick_;
};

}  // namespace palace::civilization
