#pragma once

// Strengthening, decomposing and enchanting. A piece's config id must have a row in the `goods` table.

#include <vector>

#include "rules/state/items.h"
#include "rules/treasury/treasury_tables.h"

namespace palace {

struct PlayerState;

/// The keys of every piece: weapons, then armour, then mounts.
std::vector<GoodsKey> allGoods(const PlayerState& state);

/// What a piece adds to the attribute of its kind, without and through its enchantment.
Amount baseAttribute(const Tables& tables, const Goods& piece);
Amount enchantBonus(const Tables& tables, const Goods& piece);

inline constexpr int oneTapVipLevel = 1;

enum class LevelLimit { None, Emperor, Top };

/// What keeps a piece from its next level, silver aside.
LevelLimit levelLimit(const Tables& tables, const PlayerState& state, const Goods& piece);
/// The silver for the next level; 0 at the top one.
Amount strengthenCost(const Tables& tables, const Goods& piece);

struct OneTapPlan {
    int level = 1;
    Amount silver = 0;
};

/// How far the silver held would strengthen a piece, and for how much.
OneTapPlan calOnekeyIntensifyFunc(const Tables& tables, const PlayerState& state, Goods piece);

bool canDecompose(const Tables& tables, const Goods& piece);
/// The pieces that can be decomposed: the fewest stars first, then the lowest level.
std::vector<GoodsKey> decomposableGoods(const Tables& tables, const PlayerState& state);
Amount decompositionYield(const Tables& tables, const Goods& piece);
void removeGoods(PlayerState& state, GoodsKey key);

inline constexpr int leastEnchantStar = 3;
/// Each full stage of levels adds a further bonus, and opens or raises the extra attribute.
inline constexpr int enchantStageLevels = 10;
/// The `valueKind` of an extra attribute that is a percentage.
inline constexpr int percentValueKind = 2;

bool isEnchantCapped(const Tables& tables, const Goods& piece);
/// The two materials of the next enchantment, or of a re-roll. The second count may be 0.
ItemCounts enchantCost(const Tables& tables, const Goods& piece);
/// The enchantment after one more level. It never chooses an extra attribute: the server does.
Sagecraft enchantPreview(const Tables& tables, const Goods& piece);

}  // namespace palace
