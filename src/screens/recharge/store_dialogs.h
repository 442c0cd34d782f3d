#pragma once

#include "screens/recharge/texts.h"
#include "ui/controls.h"

namespace palace::recharge {

/// Dims the screen while a receipt is being confirmed. Remove it at the answer.
Handle<Group> showCheckingOverlay(Game& game, Group& parent, const StoreTexts& texts);

struct RetryLook {
    StoreTexts texts;
    Color lineColor;
};

/// Says that the confirmation failed and offers to try again now. Putting it off keeps the receipt for later.
Handle<Group> showRetryDialog(Game& game, Group& parent, const RetryLook& look, Callback checkAgain);

}  // namespace palace::recharge
