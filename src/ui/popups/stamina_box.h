#pragma once

#include <optional>

#include "core/texts.h"
#include "ui/boxes/frame.h"
#include "ui/controls.h"

namespace palace {

struct StaminaBoxTexts {
    TextId refilledByItem;
    TextId refilledByGold;
    TextId tooLittleGold;
    TextId offerRecharge;
    TextId noPurchasesLeft;
    TextId vipBuysMore;
    TextId title;
    TextId itemEffect;
    TextId itemsOwned;
    TextId lacking;
    TextId priceStart;
    TextId priceEnd;
    TextId goldEffect;
    TextId goldOwned;
};

struct StaminaBoxSpec {
    StaminaBoxTexts texts;
    BoxSpec frame;
    double rechargeY = 0;    ///< of the box that follows when gold is short
    std::optional<int> cap;  ///< of the stamina after a purchase
};

/// Offers a stamina refill for an item or for gold.
void addStaminaBox(Game& game, Group& parent, const StaminaBoxSpec& spec, Callback onBought);

/// The stamina box in the toolkit's own words, with no cap.
void remindInfo(Game& game, Group& parent, Callback onBought = {});

}  // namespace palace
