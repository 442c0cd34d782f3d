#pragma once

#include "ui/view.h"

namespace palace::prince {

/// The ennobled children by rank, sons on the left and daughters on the right, and their totals.
class PeerageView : public View {
public:
    PeerageView(Parent parent, Game& game, Rect listArea);

private:
    /// Returns the height of the block.
    double addBlock(Group& list, int rank, Sex sex, Point top);
    void addTotals();
};

}  // namespace palace::prince
