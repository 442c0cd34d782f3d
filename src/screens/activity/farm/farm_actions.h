#pragma once

#include <optional>
#include <vector>

#include "core/net/request_layer.h"
#include "rules/awards/award_card.h"
#include "rules/awards/award_rows.h"
#include "rules/events/farm.h"

namespace palace::activity {

/// A plot as the farm's reply gives it. A seed outside the seeds has no crop to draw.
struct FarmPlotRow {
    int id = 0;
    PlotState state = PlotState::Empty;
    int seed = 0;
    /// Under a ripe crop: the silver that a harvest still brings, and what the crop yielded whole.
    Amount harvestLeft = 0;
    Amount harvestWhole = 0;
    bool isProtected = false;
    Seconds start = 0;
    Seconds ripe = 0;
};

struct FarmRecord {
    std::vector<FarmPlotRow> plots;  ///< always `farmPlots`, in plot order
    int farmNum = 0;
    int nextGrade = 0;
    Amount nextGold = 0;
    Amount protectGold = 0;
    int protectRate = defaultProtectRate;
    /// Each bundle's awards, applied when its pop-up opens.
    std::vector<std::vector<AwardRow>> gifts;
};

struct FarmOpening {
    int farmNum = 0;
    std::optional<int> nextGrade;
    std::optional<Amount> nextGold;
};

void loadFarm(Game& game, Then<FarmRecord> then);
/// Opens the next plot for its gold.
void openNextPlot(Game& game, Then<FarmOpening> then);
void protectPlot(Game& game, int plot, Then<> then);
/// The cards of the harvest; nothing when the reply brings none, which changes nothing.
void harvestPlot(Game& game, int plot, Then<std::optional<std::vector<AwardCard>>> then);
/// Mirrors a gift bundle of the farm's reply, and returns its cards.
std::vector<AwardCard> storeFarmGift(Game& game, const std::vector<AwardRow>& gift);
/// Plants a seed, after the tamper check; one seed fewer once the server agrees.
void plantSeed(Game& game, int plot, int seed, Then<> then);

}  // namespace palace::activity
