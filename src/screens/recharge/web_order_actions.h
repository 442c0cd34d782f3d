#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/net/request_layer.h"
#include "rules/promotion/recharge.h"

namespace palace::recharge {

/// An order of the web payment, as the game server lists it. Each field is shown as it came.
struct WebOrder {
    std::string id;
    std::string detail;
    std::string amount;  ///< what was paid, which a check sends back

    bool operator==(const WebOrder&) const = default;
};

enum class OrderTab { Pending = 0, Completed = 1 };

/// Lists the role's orders of one tab. A refusal other than a lost login calls `onRefused`; a lost connection shows
/// the network box and calls neither.
void listWebOrders(Game& game, OrderTab tab, Then<std::vector<WebOrder>> then, std::function<void()> onRefused);

struct OrderCheckThen {
    /// The server has credited the order, and so has this client.
    Then<promotion::RechargeCredit> credited;
    /// It is still pending, or its answer was lost or could not be read.
    std::function<void()> pending;
    /// The server has refused to look: its message, or the general one where it gave none.
    Then<std::string> refused;
};

/// Asks the game server to look at a pending order.
void checkWebOrder(Game& game, const WebOrder& order, OrderCheckThen then);

}  // namespace palace::recharge
