#pragma once

#include <string>
#include <vector>

#include "core/net/request_layer.h"

namespace palace::activity {

/// One attack on the player's duel lineup.
struct DefenceReport {
    std::string attacker;
    Amount silver = 0;  ///< what the defence won; 0 when it failed
    std::string heading;
    std::string attackerLevel;
    int flavour = 0;  ///< a row of `mailResult`, from 1

    [[nodiscard]] bool isHeld() const { return silver > 0; }
};

void loadDefenceReports(Game& game, Then<std::vector<DefenceReport>> then);
/// Takes the silver that the reports hold, all at once.
void collectDefenceSilver(Game& game, Amount silver, Then<> then);

}  // namespace palace::activity
