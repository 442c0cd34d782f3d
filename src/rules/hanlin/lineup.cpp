/*
 * Decides who may join a selection of ministers and turns the selection into lineup slots.
 * `isCardLock` gathers the rules on size, doubles and command, while `mergeLineup` does the
 * placing and checks none of them.
 */
#include "rules/hanlin/lineup.h"

#include "rules/strength.h"

namespace palace {

int commandOf(const Tables& tables, const PlayerState& state, const Selection& ministers) {
    return ministerCommandCount(tables, state, std::vector<LineupSlot>(ministers.begin(), ministers.end()));
}

bool holdsDouble(const PlayerState& state, const Selection& selection, MinisterKey key) {
    const Minister* const minister = findIn(state.userMinister, key);
    return minister && std::ranges::any_of(selection, [&](MinisterKey otherKey) {
               const Minister* const other = findIn(state.userMinister, otherKey);
               return other && other->id == minister->id;
           });
}

bool isCardLock(const Tables& tables, const PlayerState& state, const Selection& selection, MinisterKey key) {
    // A selected minister is his own double, so he must be let through before `holdsDouble` is
    // asked.
    if (isSelected(selection, key)) return false;
    return selection.size() >= lineupSize || holdsDouble(state, selection, key) ||
           commandOf(tables, state, selection) + commandOf(tables, state, {key}) > getCommandMax(tables, state);
}

std::optional<Lineup> lineupAfterStarUp(const PlayerState& state, MinisterKey key, bool leaves) {
    Lineup lineup = state.ministerBattleArray;
    // The slot is emptied in place, so the others keep their positions.
    if (leaves) std::ranges::replace(lineup, LineupSlot{key}, LineupSlot{});
    if (!keepsMainMinister(state, lineup)) return std::nullopt;
    return lineup;
}

Lineup mergeLineup(Lineup lineup, const Selection& selection) {
    // Those who leave go first, so that newcomers find their gaps. Slots A, B with the selection
    // C, A become A, C. A newcomer who finds no gap is left out.
    for (LineupSlot& slot : lineup) {
        if (slot && !isSelected(selection, *slot)) slot.reset();
    }
    for (const MinisterKey key : selection) {
        const auto gap = std::ranges::find(lineup, LineupSlot{});
        if (gap != lineup.end() && !standsIn(lineup, key)) *gap = key;
    }
    return lineup;
}

}  // namespace palace
