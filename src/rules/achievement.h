#pragma once

#include <optional>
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

/// What the marks of one row come to.
struct RowStanding {
    bool hasMarks = false;
    bool noneClaimable = true;
    int reached = 0;  ///< claimable or claimed
    int claimed = 0;
};
RowStanding judgeSomeData(const PlayerState& state, int row);

/// Every row once: those with a claimable stage first, then the others, each group in table order.
std::vector<int> achievementOrder(const Tables& tables, const PlayerState& state);

/// The share of a row's bar: its counter over the threshold of the first stage not reached, at most 1, and 1 once
/// every stage is reached or where that threshold is not above 0.
double achievementFill(const Tables& tables, const PlayerState& state, int row);

enum class AchievementBadge { Complete, Waiting, Claimable };
AchievementBadge achievementBadge(const Tables& tables, const PlayerState& state, int row);

/// The number of the row's first claimable stage; nothing when none is claimable.
std::optional<int> firstClaimableStage(const PlayerState& state, int row);
/// Turns that stage into claimed, and returns its number.
std::optional<int> claimFirstStage(PlayerState& state, int row);

/// Gives one award of a stage, whose items come `count` at a time. A type without an effect gives nothing.
void applyAchievementAward(PlayerState& state, const AchievementAward& award, int count);

}  // namespace palace
