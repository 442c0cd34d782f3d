#pragma once

#include <optional>

#include "rules/achievement.h"

// Things that the player gains, stored under the key that the server assigned.
// A config id that its table lacks stores nothing.

namespace palace {

/// From this many stars a card counts for the achievements, and its duplicates break through.
inline constexpr int rareStar = 4;

Reached addUserMinister(const Tables& tables, PlayerState& state, int configId, MinisterKey key);
Reached addUserBeauty(const Tables& tables, PlayerState& state, int configId, BeautyKey key);

/// Stores a piece that the server has granted under `key`, even in a full bag, which then reads above its capacity
/// until the player makes room: the checks before sending are `isBagFull`'s. Nothing when the tables lack the piece
/// or its kind.
std::optional<Reached> addUserGoods(const Tables& tables, PlayerState& state, int configId, int kind, GoodsKey key);

/// The room in each kind's bag.
int getGoodsMax(const Tables& tables, const PlayerState& state);
bool isBagFull(const Tables& tables, const PlayerState& state, int kind);

/// The key of the one owned card of that config id.
std::optional<MinisterKey> isMinisterHave(const PlayerState& state, int configId);
std::optional<BeautyKey> isBeautyHave(const PlayerState& state, int configId);

/// The player's fragments with `gained` merged in.
std::vector<BeautyFragment> getBFragment(const PlayerState& state, const std::vector<BeautyFragment>& gained);

}  // namespace palace
