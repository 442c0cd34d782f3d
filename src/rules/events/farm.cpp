/*
 * Holds the seeds' fixed data and derives from it a plot's look, growth and yield, and the price
 * of further plots. Growth is not stored step by step: it is computed from the start and ripe
 * times whenever it is asked for, and the resulting state selects the picture.
 */
#include "rules/events/farm.h"

#include <algorithm>
#include <array>

namespace palace {

namespace {

struct SeedRow {
    const char* growing;
    const char* middle;
    const char* ripe;
    const char* raided;
    Seconds middleAfter;
    Amount yield;
};

// Rows follow the seed numbers from `firstSeed` on, as the lookup uses the difference as its
// index.
constexpr std::array<SeedRow, lastSeed - firstSeed + 1> seeds{{
    {"82_0", "82_1", "82_2", "82_3", 1200, 2000},
    {"82_0", "83_1", "83_2", "82_3", 2400, 4000},
    {"82_0", "84_1", "84_2", "82_3", 3600, 8000},
    {"82_0", "85_1", "85_2", "82_3", 10800, 15000},
    {"86_0", "86_1", "86_2", "82_3", 21600, 30000},
}};

const SeedRow* seedRow(int seed) {
    return isFarmSeed(seed) ? &seeds[static_cast<std::size_t>(seed - firstSeed)] : nullptr;
}

}  // namespace

std::optional<CropLooks> cropLooks(int seed) {
    const SeedRow* row = seedRow(seed);
    if (row == nullptr) return std::nullopt;
    return CropLooks{row->growing, row->middle, row->ripe, row->raided, row->middleAfter};
}

std::string cropPicture(int seed, PlotState state) {
    const std::optional<CropLooks> looks = cropLooks(seed);
    if (!looks) return {};
    switch (state) {
        case PlotState::Growing: return looks->growing;
        case PlotState::Middle: return looks->middle;
        case PlotState::Ripe: return looks->ripe;
        case PlotState::Raided: return looks->raided;
        case PlotState::Empty: break;
    }
    return {};
}

PlotState cropGrowState(PlotState stored, int seed, Seconds start, Seconds ripe, Seconds now) {
    if (stored != PlotState::Growing) return stored;
    // Ripeness comes first, so a crop past its time is ripe even when its seed is unknown or its
    // middle time lies later.
    if (now >= ripe) return PlotState::Ripe;
    const std::optional<CropLooks> looks = cropLooks(seed);
    // A crop of the first row turns to its middle look 1200 seconds after the start.
    if (looks && now - start >= looks->middleAfter) return PlotState::Middle;
    return PlotState::Growing;
}

Amount cropYield(int seed) {
    const SeedRow* row = seedRow(seed);
    return row == nullptr ? 0 : row->yield;
}

Amount raidLoss(int seed, int protectRate) {
    // A yield of 2000 at a rate of 15 loses 300.
    return cropYield(seed) * protectRate / 100;
}

int farmPlotLevel(int plot) {
    // The first plot beyond the starting ones needs level 5, the second level 10.
    return 5 * (plot - farmPlotsAtStart);
}

Amount farmPlotGold(int plot) {
    constexpr std::array<Amount, farmPlots - farmPlotsAtStart> prices{100, 200, 500, 1000};
    // The first added plot costs 100 and the fourth 1000; plots outside that range take the
    // nearest price.
    const int index = std::clamp(plot - farmPlotsAtStart - 1, 0, static_cast<int>(prices.size()) - 1);
    return prices[static_cast<std::size_t>(index)];
}

Seconds seedGrowTime(const Tables& tables, int itemId) {
    const TreasureRow* row = tables.treasure.find(itemId);
    return row != nullptr && row->typeId == ItemKind::Seed ? row->growTime : 0;
}

}  // namespace palace
