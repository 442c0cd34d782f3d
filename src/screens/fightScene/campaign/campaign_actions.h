#pragma once

#include "screens/fightScene/campaign/session.h"
#include "ui/controls.h"

namespace palace::campaign {

/// Fetches the names that a chapter's list shows. A transport error is silent.
void requestChapterNames(Game& game, int chapter, Then<std::vector<std::string>> then);

/// Enters the battle against the chosen stronghold.
void startFight(Game& game);

/// Settles a fight or a sweep of the chosen stronghold: rolls the drops and reports a win.
/// `showResult` runs when there is a result to show; a report that is given up leads to the stronghold list.
void gameOver(Game& game, Group& view, bool isWin, Callback showResult);

}  // namespace palace::campaign
