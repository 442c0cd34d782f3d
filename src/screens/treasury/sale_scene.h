#pragma once

#include <vector>

#include "ui/list/paged_list.h"
#include "ui/view.h"

namespace palace::treasury {

/// Decomposition: spare pieces are ticked, across pages, and turned into silver together.
class SaleScene : public Screen {
public:
    SaleScene(Parent parent, Game& game);

private:
    void rebuildSaleList();
    void drawRow(Group& entry, GoodsKey key);
    void createText();
    [[nodiscard]] bool isTicked(GoodsKey key) const;
    void toggle(GoodsKey key);
    void onOkPressed();

    std::vector<GoodsKey> keys_;
    std::vector<GoodsKey> ticked_;  ///< in the order of ticking
    Handle<Group> header_;
    Handle<PagedList> list_;
};

}  // namespace palace::treasury
