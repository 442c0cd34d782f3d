#pragma once

#include <functional>
#include <string>

#include "core/texts.h"
#include "rules/nursery/nursery.h"
#include "ui/controls.h"

namespace palace::prince {

/// Offers to shorten a childhood with an item, or to end it for the gold that it costs at opening. `onGrown` runs
/// after either has been confirmed.
void showSpeedUpDialog(Game& game, Group& parent, std::size_t seat, const std::string& countdown, Callback onGrown);

/// Asks for a name and hands on one that may be given.
void showNamingDialog(Game& game, Group& parent, Amount price, std::function<void(const std::string&)> onName);

/// A seated child's ability and mother.
void showChildInfo(Game& game, Group& parent, ChildKey key);

/// Gold is short: the offer to go and recharge.
void showGoldShortBox(Game& game, Group& parent, double y, TextId shortText, TextId question);
/// The same, when the gold is short to end a childhood.
void showSpeedUpGoldShort(Game& game, Group& parent);

/// Asks whether to buy one more seat, and buys it. `onBought` runs after the purchase.
void offerSeat(Game& game, Group& parent, Callback onBought);

/// The animated decree of a child's rank. `onClose` runs once, after the tap that ends it.
void showEnnobleCertificate(Game& game, Group& parent, ChildKey key, const nursery::Ennoblement& result,
                            Callback onClose);

}  // namespace palace::prince
