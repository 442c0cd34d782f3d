/*
 * Follows a dock from locked to arrived, and counts the voyages made to each sea. No state is
 * stored for a dock: `dockState` derives it from the dock list, the king's level, the sea number
 * and the time that `startVoyage` notes.
 */
#include "rules/harbor/voyages.h"

#include <algorithm>

namespace palace::harbor {

namespace {

constexpr Seconds secondsPerHour = 3600;

bool lists(const std::vector<int>& bySea, int sea) {
    return sea >= 1 && sea <= std::ssize(bySea);
}

// Seas are numbered from 1 and the lists from 0. A sea beyond the list counts as 0.
int countFor(const std::vector<int>& bySea, int sea) {
    return lists(bySea, sea) ? bySea[static_cast<std::size_t>(sea - 1)] : 0;
}

}  // namespace

DockState dockState(const Tables& tables, const PlayerState& state, int dock, Seconds now) {
    const auto built = state.dockList.find(dock);
    if (built == state.dockList.end()) {
        return state.king.level < docks(tables).at(dock).kingLevel ? DockState::Locked : DockState::Buildable;
    }
    if (built->second.seaNum == 0) return DockState::Idle;
    return secondsToArrival(tables, built->second, now) > 0 ? DockState::Sailing : DockState::Arrived;
}

Seconds voyageLength(const Tables& tables, const Dock& dock) {
    const SeaRow* const sea = seas(tables).find(dock.seaNum);
    return sea ? sea->coolingTime : 0;
}

Seconds secondsToArrival(const Tables& tables, const Dock& dock, Seconds now) {
    const Seconds length = voyageLength(tables, dock);
    // A start at 1000 with a length of 600 leaves 400 at time 1200 and 0 from 1600 on. A clock
    // earlier than the start gives no more than the full length.
    return std::clamp<Seconds>(dock.goSeaTime + length - now, 0, length);
}

Seconds speedUpSeconds(const Tables& tables) {
    return tables.treasure.at(item::voyageSpeedUp).effect * secondsPerHour;
}

Amount finishingPrice(const Tables& tables, Seconds remaining, Amount itemPrice) {
    // At least 1, so that the division below never divides by zero.
    const Seconds step = std::max<Seconds>(speedUpSeconds(tables), 1);
    // Rounds up to whole items: with a step of 3600, 3601 seconds take 2 items and 0 seconds take
    // none.
    return (remaining + step - 1) / step * itemPrice;
}

int voyagesMade(const PlayerState& state, int sea) {
    return countFor(state.goToSeaTimes, sea);
}

int voyagesAllowed(const PlayerState& state, int sea) {
    return countFor(state.maxTimes, sea);
}

void startVoyage(PlayerState& state, int dock, int sea, Seconds now) {
    // Grows the list with zeros up to this sea, so that the count below has a place.
    if (!lists(state.goToSeaTimes, sea)) state.goToSeaTimes.resize(static_cast<std::size_t>(sea));
    ++state.goToSeaTimes.at(static_cast<std::size_t>(sea - 1));
    state.dockList[dock] = {.goSeaTime = now, .seaNum = sea};
}

int diplomacyAfterItem(const Tables& tables, int diplomacy, int cap) {
    return std::min(diplomacy + tables.treasure.at(item::diplomacy).effect, cap);
}

}  // namespace palace::harbor
