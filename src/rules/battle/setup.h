#pragma once

#include <array>
#include <optional>
#include <variant>

#include "base/random.h"
#include "rules/battle/rival.h"

namespace palace::battle {

struct NpcEntry {
    int npcId = 0;  ///< a row of `ministerNPC`; any other number leaves the slot empty
    int level = 1;
    std::optional<double> troops{};  ///< what a conquest's earlier fights have left; full when absent
};

/// The front row, then the back row.
using NpcLineup = std::array<NpcEntry, lineupSize>;

/// Whom the player fights, and by which rules.
/// The campaign, the instance battle and the conquest field NPCs; the other modes a rival.
struct Encounter {
    Mode mode = Mode::Campaign;
    std::variant<NpcLineup, Rival> enemy{};
};

/// Builds both sides. Only the arena draws from `random`: for the side that opens the fight.
FightInfo setUpFight(const Tables& tables, const PlayerState& state, const Encounter& encounter, Random& random);

}  // namespace palace::battle
