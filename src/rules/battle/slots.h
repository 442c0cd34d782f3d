#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace palace::battle {

/// The player's side is always `Own`.
enum class Side { Own, Enemy };

constexpr Side opposite(Side side) {
    return side == Side::Own ? Side::Enemy : Side::Own;
}

/// A place on the board:
///
///     10 11 12    the enemy's back row
///      7  8  9    and front row
///        14       the enemy's reinforcement
///        13       the player's reinforcement
///      1  2  3    the player's front row
///      4  5  6    and back row
using Slot = int;
using Slots = std::vector<Slot>;

inline constexpr int rowSize = 3;
inline constexpr int lineupSize = 2 * rowSize;
inline constexpr int lineupSlotCount = 2 * lineupSize;
inline constexpr int slotCount = lineupSlotCount + 2;

/// `position` is the place in a lineup, from 1.
constexpr Slot slotAt(Side side, int position) {
    return side == Side::Own ? position : lineupSize + position;
}

constexpr Slot reinforcementSlot(Side side) {
    return side == Side::Own ? lineupSlotCount + 1 : lineupSlotCount + 2;
}

constexpr Side sideOf(Slot slot) {
    return slot <= lineupSize || slot == reinforcementSlot(Side::Own) ? Side::Own : Side::Enemy;
}

/// The place in its lineup, from 1. A reinforcement acts from the first.
constexpr int positionOf(Slot slot) {
    return slot > lineupSlotCount ? 1 : (slot - 1) % lineupSize + 1;
}

/// From 1, left to right.
constexpr int columnOf(Slot slot) {
    return (positionOf(slot) - 1) % rowSize + 1;
}

/// The front row, then the back row.
constexpr std::array<Slot, lineupSize> lineupSlots(Side side) {
    std::array<Slot, lineupSize> slots{};
    int position = 0;
    for (Slot& slot : slots) slot = slotAt(side, ++position);
    return slots;
}

/// One value for each slot of the board.
template <class Value>
struct BySlot {
    std::array<Value, slotCount> values{};

    constexpr Value& operator[](Slot slot) { return values.at(static_cast<std::size_t>(slot - 1)); }
    constexpr const Value& operator[](Slot slot) const { return values.at(static_cast<std::size_t>(slot - 1)); }
};

}  // namespace palace::battle
