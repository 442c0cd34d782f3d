#pragma once

#include <array>
#include <optional>

#include "rules/battle/events.h"

namespace palace::battle {

/// What a conquest carries from one fight to the next.
struct ConquestOutcome {
    Result result = Result::Lost;
    /// After a loss, by lineup position: 0 for an empty slot, and 0 or less for a fallen fighter.
    std::optional<std::array<double, lineupSize>> enemyTroops{};
    std::optional<double> troopsRatio{};  ///< after a win: the share of the lineup's troops that is left
    bool hasFallen = false;               ///< after a win: one of the lineup fell
};

ConquestOutcome conquestOutcome(const FightInfo& info, Result result);

}  // namespace palace::battle
