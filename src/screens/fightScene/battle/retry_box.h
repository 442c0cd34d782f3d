#pragma once

#include "ui/controls.h"

namespace palace::fightScene {

struct RetryChoices {
    Callback retry;
    Callback giveUp;
};

/// Offers to send a fight's lost report again. Either answer removes the box and then calls back.
void showRetryBox(Game& game, Group& parent, const RetryChoices& choices);

}  // namespace palace::fightScene
