#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

inline constexpr std::size_t lineupSize = std::tuple_size_v<Lineup>;

/// The ministers who are chosen for the lineup, in the order of their choosing.
using Selection = std::vector<MinisterKey>;

inline bool standsIn(std::span<const LineupSlot> slots, LineupSlot minister) {
    return std::ranges::find(slots, minister) != slots.end();
}

inline bool isSelected(const Selection& selection, MinisterKey key) {
    return std::ranges::find(selection, key) != selection.end();
}

/// True when the selection has a card of the same person.
bool holdsDouble(const PlayerState& state, const Selection& selection, MinisterKey key);

/// What the ministers take of the lineup's command cap.
int commandOf(const Tables& tables, const PlayerState& state, const Selection& ministers);

/// True when a minister cannot join: the selection is full, holds his double, or cannot spare the command.
bool isCardLock(const Tables& tables, const PlayerState& state, const Selection& selection, MinisterKey key);

/// Why a lineup without the main minister is refused, wherever it comes from.
inline constexpr char mainMinisterStays[] = "蘇婉卿無法換下";

/// The main minister never leaves the lineup.
inline bool keepsMainMinister(const PlayerState& state, std::span<const LineupSlot> lineup) {
    return standsIn(lineup, state.mainMinisterId);
}

/// The lineup that a star-up leaves: the one there is, or, when `leaves`, that one without the minister, which is
/// what keeps a lineup within the command cap. Nothing when that would take out the main minister: then the star-up
/// must wait until others have made room for her.
std::optional<Lineup> lineupAfterStarUp(const PlayerState& state, MinisterKey key, bool leaves);

/// The lineup of the selected ministers. Those who stay keep their slots, and the newcomers fill the gaps in order.
Lineup mergeLineup(Lineup lineup, const Selection& selection);

}  // namespace palace
