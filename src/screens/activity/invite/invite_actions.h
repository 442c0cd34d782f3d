#pragma once

#include <string>
#include <vector>

#include "core/net/request_layer.h"
#include "core/net/steps.h"
#include "rules/awards/award_card.h"

namespace palace::activity {

/// Asks for the player's invitation, which the load handler keeps.
void loadInvitation(Game& game, Then<> then);
/// Claims reward `index` of the list and mirrors it; `then` is handed what was gained.
void claimInvitationReward(Game& game, std::size_t index, Then<AwardCard> then);
/// Enters another player's code, blanks removed.
void enterInvitationCode(Game& game, const std::string& code, Then<std::vector<AwardCard>> then);

}  // namespace palace::activity
