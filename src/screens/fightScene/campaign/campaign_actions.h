#pragma once

#include "screens/fightScene/campaign/session.h"
#include "ui/controls.h"

namespace palace::campaign {

/// Fetches the names that a chapter's list shows. A transport error is silent.
void requestChapterNames(Game& game, int chapter, Then<std::vector<std::string>> then);

/// What the screen that settles a fight shows of it. It wraps each in `whileShown`, so that none runs once it is gone.
struct SettleViews {
    Callback showResult;                                    ///< there is a result to show
    std::function<void(const std::string&)> showRefusal;    ///< the server refused the report, saying this
    std::function<void(const Callback& retry)> offerRetry;  ///< the report was lost, and `retry` sends it again
};

/// Settles a fight or a sweep of the chosen stronghold: rolls the drops and reports a win.
void gameOver(Game& game, bool isWin, SettleViews views);

}  // namespace palace::campaign
