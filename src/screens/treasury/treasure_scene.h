#pragma once

#include <vector>

#include "screens/treasury/goods_overlay.h"
#include "ui/list/paged_list.h"
#include "ui/view.h"

namespace palace::treasury {

/// The treasury's first tab: every piece of equipment.
class TreasureScene : public Screen {
public:
    TreasureScene(Parent parent, Game& game);

private:
    void drawRow(Group& entry, GoodsKey key);
    void createPageText();
    void openOverlay(GoodsKey key, GoodsView view);
    /// Nothing that the overlay does changes the order, so the page is only drawn again.
    void changeAttText() { list_->redraw(); }

    std::vector<GoodsKey> keys_;
    Handle<PagedList> list_;
};

}  // namespace palace::treasury
