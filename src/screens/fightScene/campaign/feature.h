/*
 * Declares the one call that adds the campaign to the game.
 */
#pragma once

#include "ui/showcase.h"

namespace palace::campaign {

void registerCampaign(Game& game, Showcases& showcases);

}  // namespace palace::campaign
