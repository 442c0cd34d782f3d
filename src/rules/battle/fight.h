#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/random.h"
#include "rules/battle/events.h"
#include "rules/tables/tables.h"

namespace palace::battle {

/// What talents leave to be shown once the action that set them off has ended.
struct DieInfo {
    std::optional<Amount> killHeal{};
    Slots cursers{};
    bool extraAction = false;
    std::optional<Impact> dodgeHeal{};
};

/// A fight in progress: what every rule of the engine works on. Only `Battle` and tests hold one.
struct Fight {
    const Tables& tables;
    Random& random;
    FightInfo info{};
    int roundNum = 1;
    Slot attackIndex = 1;   ///< who acts now, or whose turn came last
    bool talentsOn = true;  ///< off from a reinforcement's entry to the end of the round
    Seconds clock = 0;      ///< at the start of this step
    DieInfo dieInfo{};
    std::vector<Event> events{};  ///< of this step

    [[nodiscard]] Fighter& attacker() { return info[attackIndex]; }
    [[nodiscard]] const Fighter& attacker() const { return info[attackIndex]; }

    /// One draw from 1 to 100.
    bool rollPercent(double chance) { return random.roll(100) <= chance; }

    void emit(Happening what, Delay at = {}) { events.push_back({at, std::move(what)}); }
};

}  // namespace palace::battle
