#pragma once

#include <optional>
#include <string>

#include "rules/ids.h"
#include "rules/tables/tables.h"

namespace palace {

/// The farm's plots, opened or not.
inline constexpr int farmPlots = 6;
/// The plots that a new farm has open.
inline constexpr int farmPlotsAtStart = 2;
/// The seeds: items of this kind, with these ids.
inline constexpr int firstSeed = 82;
inline constexpr int lastSeed = 86;
/// What protection is shown to save, in percent, when the farm's reply does not say.
inline constexpr int defaultProtectRate = 30;
/// The gold that protects one growing crop.
inline constexpr Amount farmProtectGold = 20;
/// A ripe crop that stays unprotected is raided once, this long after it ripened.
inline constexpr Seconds farmRaidDelay = 3600;

/// A plot's state as the server stores it, and the one that the client derives for a crop past its middle growth.
enum class PlotState { Empty = 0, Growing = 1, Ripe = 2, Raided = 3, Middle = 4 };

[[nodiscard]] constexpr bool isFarmSeed(int itemId) {
    return itemId >= firstSeed && itemId <= lastSeed;
}

/// The pictures of a seed's crop, and how long after planting it shows its middle growth. Nothing for a non-seed.
struct CropLooks {
    std::string growing;
    std::string middle;
    std::string ripe;
    std::string raided;
    Seconds middleAfter = 0;
};
[[nodiscard]] std::optional<CropLooks> cropLooks(int seed);
/// The picture of a crop in a display state; empty for an empty plot or an unknown seed.
[[nodiscard]] std::string cropPicture(int seed, PlotState state);

/// What a growing crop shows at `now`: ripe at or past its ripe time, in middle growth once its middle time has passed.
/// Any other state stays as it is.
[[nodiscard]] PlotState cropGrowState(PlotState stored, int seed, Seconds start, Seconds ripe, Seconds now);

/// The silver that a ripe crop of `seed` yields whole; 0 for a non-seed.
[[nodiscard]] Amount cropYield(int seed);
/// What one raid takes from an unprotected ripe crop of `seed`.
[[nodiscard]] Amount raidLoss(int seed, int protectRate = defaultProtectRate);

/// The emperor level and the gold that open plot `plot` (from 3).
[[nodiscard]] int farmPlotLevel(int plot);
[[nodiscard]] Amount farmPlotGold(int plot);

/// How long a seed item takes to ripen; 0 for anything that is not a seed.
[[nodiscard]] Seconds seedGrowTime(const Tables& tables, int itemId);

}  // namespace palace
