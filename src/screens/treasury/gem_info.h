#pragma once

#include "rules/ids.h"
#include "ui/controls.h"

namespace palace::treasury {

struct GemInfoOptions {
    Callback takeOff;       ///< gives the pop-up a take-off button, which calls it
    Callback backListener;  ///< the refinery's way back; without one it leads to the gem list
    bool canRefine = true;  ///< false hides the button that leads to the refinery
};

/// A gem's attributes, in a pop-up over `parent`.
void gemInfoAlert(Game& game, Group& parent, GemKey key, const GemInfoOptions& options = {});

}  // namespace palace::treasury
