#pragma once

#include "core/net/request_layer.h"
#include "ui/controls.h"

namespace palace::fightScene {

struct ResultReport {
    Form data;
    ReadReply onAccepted;
    Callback leave;  ///< after a refusal, or when the player gives a lost report up
};

/// Sends a fight's result. When no readable reply comes, a box over `view` offers to send it again.
void sendResultReport(Game& game, Group& view, const ResultReport& report);

/// Ends the battle's music, and starts that of the court.
void playCourtMusic(Game& game);

}  // namespace palace::fightScene
