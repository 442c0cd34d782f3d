#pragma once

#include "screens/fightScene/campaign/session.h"
#include "ui/controls.h"

namespace palace::campaign {

/// Fetches the names that a chapter's list shows. A transport error is silent.
void requestChapterNames(Game& game, int chapter, Then<std::vector<std::string>> then);

struct RetryChoices {
    Callback retry;
    Callback giveUp;
};

/// What the screen that settles a fight shows of it. It wraps each in `whileShown`, so that none runs once it is gone.
struct SettleViews {
    Callback showResult;                                  ///< there is a result to show
    Callback showStrongholds;                             ///< the report was refused
    std::function<void(const RetryChoices&)> offerRetry;  ///< the report was lost
};

/// Settles a fight or a sweep of the chosen stronghold: rolls the drops and reports a win.
void gameOver(Game& game, bool isWin, SettleViews views);

/// Gives up a lost report, and leads to the stronghold list.
void giveUpReport(Game& game);

}  // namespace palace::campaign
