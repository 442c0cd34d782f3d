#pragma once

#include "platform/display/group.h"

namespace palace {
class Game;
}

namespace palace::recharge {

/// The player's VIP level and how far it is to the next. The note on the web payment goes with the recharge tab.
Handle<Group> drawVipPanel(Game& game, Group& parent, bool withWebPaymentNote);

/// Whether the web payment is offered: on its channel, while the route service allows it.
bool offersWebPayment(const Game& game);

}  // namespace palace::recharge
