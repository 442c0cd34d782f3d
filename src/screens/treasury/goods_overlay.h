#pragma once

#include "rules/ids.h"
#include "ui/controls.h"

namespace palace::treasury {

enum class GoodsView { Attributes, Strengthening, Enchanting };

struct GoodsDetailParams {
    GoodsKey equipmentId;
    GoodsView goTo = GoodsView::Attributes;  ///< the view that opens first
    bool notShowBtn = false;                 ///< the attribute panel does not lead on to strengthening
    Callback replaceListener;                ///< gives the attribute panel a take-off button, which calls it
    Callback intensifyListener;              ///< the player is back from strengthening or enchanting: redraw the piece
};

/// Shows one piece of equipment over `parent`, and removes itself when the player leaves it.
Handle<Group> openGoodsOverlay(Game& game, Group& parent, GoodsDetailParams params);

}  // namespace palace::treasury
