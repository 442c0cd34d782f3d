#pragma once

#include <vector>

#include "ui/list/paged_list.h"
#include "ui/view.h"

namespace palace::recharge {

/// The store's item tab: what the server sells for gold, a page at a time.
class ItemShopScene : public Screen {
public:
    ItemShopScene(Parent parent, Game& game);

private:
    void addTabs();
    void drawRow(Group& row, std::size_t index);
    void buy(std::size_t index);
    void showBought(int itemId);

    std::vector<ShopPrice> listed_;
    Handle<PagedList> list_;
    Handle<Text> gold_;
};

}  // namespace palace::recharge
