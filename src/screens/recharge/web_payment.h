#pragma once

#include <string>
#include <string_view>

namespace palace {
class Game;
}

namespace palace::recharge {

/// The web payment's two ways to pay, each on a page of its own.
enum class WebPayMode { Ingame, Billing };

/// Whether a page that the payment is about to load shows that the payment went through. The server decides what is
/// credited: this only opens the order list.
bool isPaidAddress(WebPayMode mode, std::string_view url);

/// The page of a way to pay, for this role on this server.
std::string webPaymentAddress(const Game& game, WebPayMode mode);

/// Asks which way to pay, and opens its page over everything.
void moreChuzhiView(Game& game);

/// The payment's pages over everything. Once a payment went through, closing them leads to the order list.
void openWebPayment(Game& game, WebPayMode mode);

}  // namespace palace::recharge
