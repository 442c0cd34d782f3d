#pragma once

#include <array>

#include "core/texts.h"
#include "screens/fightScene/battle/texts.h"
#include "ui/controls.h"

namespace palace::fightScene {

struct RetryChoices {
    Callback retry;
    Callback giveUp;
    /// The box's title and its two lines.
    std::array<TextId, 3> texts{battle_texts::retryTitle, battle_texts::reportLost, battle_texts::sendAgain};
};

/// Offers to send a fight's lost report again. Either answer removes the box and then calls back.
void showRetryBox(Game& game, Group& parent, const RetryChoices& choices);

}  // namespace palace::fightScene
