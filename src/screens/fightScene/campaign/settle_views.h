#pragma once

#include "screens/fightScene/campaign/campaign_actions.h"

namespace palace::campaign {

/// What `screen` shows while a fight or a sweep is settled: `showResult`, or a box that offers to send a lost report
/// again. Nothing shows once the screen is gone.
SettleViews settleViews(Game& game, Group& screen, Callback showResult);

/// Enters the battle against the chosen stronghold, and settles it on the battle's scene.
void startFight(Game& game);

}  // namespace palace::campaign
