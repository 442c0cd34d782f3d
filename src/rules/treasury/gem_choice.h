#pragma once

// Which gems may wash or upgrade another, and which a minister may wear.

#include <array>
#include <optional>
#include <vector>

#include "rules/ids.h"

namespace palace {

struct Gem;
struct PlayerState;
struct Tables;

/// Kinds 1 and 2 fit the ministers of that type.
inline constexpr int universalGemKind = 3;
inline constexpr int materialGemKind = 4;
inline constexpr int maxGemLevel = 9;
/// Each time a gem gains this many levels, an extra attribute opens.
inline constexpr int gemLevelsPerExtra = 2;

enum class GemPurpose { WashGems, UpGradeGems, ChangeGems };

using UpgradeMaterials = std::array<std::optional<GemKey>, 2>;

/// A gem being refined, and the materials chosen for it so far.
struct GemChoice {
    GemKey index;
    std::optional<GemKey> chooseTable1{};  ///< for washing
    UpgradeMaterials chooseTable2{};       ///< for upgrading
};

bool canWashWith(const Gem& gem, const Gem& material);
bool canUpgradeWith(const Gem& gem, const Gem& material);

// Each list is in the order of `sortGem`.
std::vector<GemKey> allGems(const PlayerState& state);
std::vector<GemKey> washCandidates(const PlayerState& state, const GemChoice& choice);
/// Those already chosen for the upgrade are among them.
std::vector<GemKey> upgradeCandidates(const PlayerState& state, const GemChoice& choice);
/// Those that other ministers wear are among them.
std::vector<GemKey> wearableGems(const Tables& tables, const PlayerState& state, MinisterKey key);

}  // namespace palace
