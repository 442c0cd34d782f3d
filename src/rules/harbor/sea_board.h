#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/json_reader.h"
#include "rules/state/expeditions.h"

namespace palace::harbor {

/// The progress of a board's first row once its guaranteed award has been obtained.
inline constexpr Amount obtained = 2;

/// Reads `PortAwardJson`: the boards by sea.
std::map<int, SeaBoard> readSeaBoards(const JsonReader& boards);

/// Counts a chest's awards toward the board. `mustAward`, one of them, counts only as the guaranteed award.
void advanceBoard(SeaBoard& board, const std::vector<AwardCard>& awards, const std::optional<AwardCard>& mustAward);

}  // namespace palace::harbor
