#pragma once

#include <optional>
#include <vector>

#include "base/random.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// Draws strategy scrolls. Each draw reseeds the generator from the clock and the number of draws so far.
class StrategyDraw {
public:
    StrategyDraw(const Tables& tables, Random& random) : tables_(tables), random_(random) {}

    /// A strategy's config id, other than `avoid`.
    int getStrategy(Seconds deviceClock, std::optional<int> avoid = std::nullopt);

    /// The scrolls that an owned minister holds, and a new one for each further slot open after `addLvs` levels.
    std::vector<Strategy> ministerUpgrade(const PlayerState& state, MinisterKey key, int addLvs, Seconds deviceClock);

private:
    const Tables& tables_;
    Random& random_;
    int calls_ = 1;
};

}  // namespace palace
