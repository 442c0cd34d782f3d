#pragma once

#include <vector>

#include "rules/tables/tables.h"

namespace palace::civilization {

/// Nodes lit by opened tier, in tier order, as the player state and the server hold them.
using ScienceLevels = std::vector<int>;

[[nodiscard]] int get_Civilization_TotalLv(const Tables& tables);
/// The opened tiers that the tables know; a server may name more.
[[nodiscard]] int get_Current_Civilization_Lv(const Tables& tables, const ScienceLevels& levels);
/// 0 for a tier that the tables lack.
[[nodiscard]] int nodeCount(const Tables& tables, int tier);
/// Within the tier's nodes; 0 for a tier not opened.
[[nodiscard]] int get_CurrentLv_CompleteNum(const Tables& tables, const ScienceLevels& levels, int tier);
/// Points that one node of the tier costs.
[[nodiscard]] int get_Need_Point(const Tables& tables, int tier);
[[nodiscard]] bool hasUnlitNode(const Tables& tables, const ScienceLevels& levels, int tier);

/// Nodes are lit in order, so lighting one adds one to its tier's count.
[[nodiscard]] ScienceLevels withNodeLit(ScienceLevels levels, int tier);
[[nodiscard]] ScienceLevels withTierOpened(ScienceLevels levels);

enum class TierRefusal { None, TooFewLit, KingTooLow, NotNewest };

/// Why `tier` cannot open the one after it. Its lit nodes are asked before the emperor's level.
[[nodiscard]] TierRefusal whyTierStaysShut(const Tables& tables, const ScienceLevels& levels, int kingLevel, int tier);

/// How full a gauge of `part` out of `whole` is, from 0 to 1. With nothing to reach, it is reached.
[[nodiscard]] double reachedShare(double part, double whole);

}  // namespace palace::civilization
