#pragma once

#include <string>
#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

struct ReachedStage {
    int row = 0;
    int stage = 0;
    std::string title;

    bool operator==(const ReachedStage&) const = default;
};

/// The stages to announce: for each counter judged, the last one that became claimable.
using Reached = std::vector<ReachedStage>;

/// Marks every stage that the counter has newly reached as claimable. No mark is ever lowered.
Reached achieveJudge(const Tables& tables, PlayerState& state, Counter counter);

/// Change a counter and judge it.
Reached raiseCounter(const Tables& tables, PlayerState& state, Counter counter, Amount by = 1);
Reached setCounter(const Tables& tables, PlayerState& state, Counter counter, Amount value);

/// `row` and `stage` count from 1.
StageMark stageMark(const PlayerState& state, int row, int stage);

}  // namespace palace
