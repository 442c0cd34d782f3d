#pragma once

#include <span>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

struct NationalStrength {
    Amount value = 0;
    bool tampered = false;  ///< see `isTampered`
};

/// What the realm brings to a raid.
struct RaidTotals {
    Amount attack = 0;
    Amount defence = 0;
    Amount troops = 0;
    bool tampered = false;
};

/// The power of the lineup and the reinforcements, plus the harem's charm.
NationalStrength nationalStrengthCount(const Tables& tables, const PlayerState& state);
Amount MinNationalStrengthCount(const Tables& tables, const PlayerState& state);
RaidTotals computeAttributeFunc(const Tables& tables, const PlayerState& state);
Amount getBeautySumCharm(const Tables& tables, const PlayerState& state);

/// The diplomacy that the realm's prosperity allows: that of the first row that reaches it, or else of the last.
int diplomacyCap(const Tables& tables, Amount prosperity);

/// The most command that the lineup may use.
int getCommandMax(const Tables& tables, const PlayerState& state);
int ministerCommandCount(const Tables& tables, const PlayerState& state, std::span<const LineupSlot> slots);

}  // namespace palace
