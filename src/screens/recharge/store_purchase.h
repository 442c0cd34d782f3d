#pragma once

#include <memory>

#include "core/game.h"

namespace palace::recharge {

/// The store module of a channel: the App Store's on 3, Google Play's on 2 and 4, and none on 1, which sells gold
/// through a web payment.
std::unique_ptr<StorePurchase> loadStorePurchase(Game& game, Channel channel);

/// The product of a package of the recharge screen, from 1; empty for a number that has none.
std::string productOf(int package);

}  // namespace palace::recharge
