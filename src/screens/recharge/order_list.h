#pragma once

#include <vector>

#include "screens/recharge/web_order_actions.h"
#include "ui/controls.h"
#include "ui/view.h"

namespace palace::recharge {

/// The role's orders of the web payment, pending or completed, over the recharge screen. A pending one is looked at
/// again on a tap.
class OrderList : public View {
public:
    OrderList(Parent parent, Game& game, Callback onClosed);

private:
    void addTabs();
    void load(OrderTab tab);
    void show(std::vector<WebOrder> orders);
    void showRefused();
    void drawRow(Group& row, std::size_t index);
    void check(const WebOrder& order);

    Held<Callback> onClosed_;
    OrderTab tab_ = OrderTab::Pending;
    std::vector<WebOrder> orders_;
    Handle<Group> tabs_;
    Handle<Group> listArea_;
};

}  // namespace palace::recharge
