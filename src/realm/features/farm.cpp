#include "rules/events/farm.h"

#include <algorithm>

#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "rules/strength.h"

namespace palace::realm {
namespace {

/// The seeds that the first visit of a day brings.
constexpr int dailySeed = firstSeed;
constexpr Amount dailySeeds = 2;

struct FarmPlot {
    int state = 0;  ///< 0 empty, 1 growing, 2 ripe, 3 ripe and raided
    int seed = 0;
    bool isProtected = false;
    Seconds plantedAt = 0;
    Seconds ripeAt = 0;
    Amount left = 0;  ///< of a ripe crop: the silver that a harvest still brings
};
REALM_STORED(FarmPlot, state, seed, isProtected, plantedAt, ripeAt, left)

struct FarmRecord {
    static constexpr auto storedAs = "farm";
    int opened = farmPlotsAtStart;
    std::vector<FarmPlot> plots = std::vector<FarmPlot>(farmPlots);
    bool isGiftDue = true;  ///< the day's seeds, until the farm is visited
};
REALM_STORED(FarmRecord, opened, plots, isGiftDue)

FarmRecord& farm(Context& context) {
    FarmRecord& record = context.record<FarmRecord>();
    record.plots.resize(farmPlots);
    return record;
}

/// Ripens what has grown, and lets the invented raiders take their share of a ripe crop left unprotected.
void bringUpToDate(Context& context, FarmRecord& record) {
    for (FarmPlot& plot : record.plots) {
        if (plot.state == 1 && context.now >= plot.ripeAt) {
            plot.state = 2;
            plot.left = cropYield(plot.seed);
        }
        if (plot.state == 2 && !plot.isProtected && context.now >= plot.ripeAt + farmRaidDelay) {
            plot.state = 3;
            plot.left -= raidLoss(plot.seed);
        }
    }
}

FarmPlot& openedPlot(Context& context, FarmRecord& record) {
    const int id = context.request.integer("FarmID");
    require(id >= 1 && id <= record.opened, "這塊田地尚未開墾");
    return record.plots[static_cast<std::size_t>(id - 1)];
}

Json plotRow(const Context& context, const FarmPlot& plot, int id) {
    const bool isRipe = plot.state == 2 || plot.state == 3;
    return Json::list({id, plot.state, plot.seed, isRipe ? plot.left : 0, isRipe ? cropYield(plot.seed) : 0,
                       plot.isProtected ? 1 : 0, plot.state == 0 ? "" : context.timeText(plot.plantedAt),
                       plot.state == 0 ? "" : context.timeText(plot.ripeAt)});
}

void describeOpening(Context& context, const FarmRecord& record) {
    if (record.opened >= farmPlots) return;
    context.reply.set("NextGrade", farmPlotLevel(record.opened + 1)).set("NextGold", farmPlotGold(record.opened + 1));
}

void showFarm(Context& context) {
    FarmRecord& record = farm(context);
    bringUpToDate(context, record);
    Json rows = Json::list();
    for (int id = 1; id <= farmPlots; ++id)
        rows.push(plotRow(context, record.plots[static_cast<std::size_t>(id - 1)], id));
    context.reply.set("FarmInfo", rows)
        .set("FarmNum", record.opened)
        .set("ProtectGold", farmProtectGold)
        .set("ProtectRate", defaultProtectRate);
    describeOpening(context, record);
    if (std::exchange(record.isGiftDue, false)) {
        grantItem(context, dailySeed, dailySeeds);
        // The bundle's awards go out in it, not in the reply's own list.
        context.reply.set("Gift", Json::list({Json::list({Json::listOf(context.awards)})}));
        context.awards.clear();
    }
}

void openPlot(Context& context) {
    FarmRecord& record = farm(context);
    require(record.opened < farmPlots, "田地已全部開墾");
    const int next = record.opened + 1;
    require(context.player.king.level >= farmPlotLevel(next), "皇帝等級不足");
    payGold(context, farmPlotGold(next));
    record.opened = next;
    context.reply.set("Gold", context.player.cost.gold).set("FarmNum", record.opened);
    describeOpening(context, record);
}

void plant(Context& context) {
    FarmRecord& record = farm(context);
    bringUpToDate(context, record);
    FarmPlot& plot = openedPlot(context, record);
    require(plot.state == 0, "這塊田地已有作物");
    const int seed = context.request.integer("SeedID");
    const Seconds growTime = seedGrowTime(context.tables, seed);
    require(isFarmSeed(seed) && growTime > 0, "這不是種子");
    const RaidTotals totals = computeAttributeFunc(context.tables, context.player);
    require(context.request.amount("Attack") == totals.attack && context.request.amount("Defense") == totals.defence &&
            context.request.amount("Blood") == totals.troops);
    payItem(context, seed, 1);
    plot = {.state = 1, .seed = seed, .plantedAt = context.now, .ripeAt = context.now + growTime};
}

void protect(Context& context) {
    FarmRecord& record = farm(context);
    bringUpToDate(context, record);
    FarmPlot& plot = openedPlot(context, record);
    require(plot.state == 1, "只能保護生長中的作物");
    require(!plot.isProtected, "作物已受保護");
    payGold(context, farmProtectGold);
    plot.isProtected = true;
    context.reply.set("Gold", context.player.cost.gold);
}

void harvest(Context& context) {
    FarmRecord& record = farm(context);
    bringUpToDate(context, record);
    FarmPlot& plot = openedPlot(context, record);
    require(plot.state == 2 || plot.state == 3, "作物尚未成熟");
    grantSilver(context, plot.left);
    plot = {};
}

}  // namespace

void addFarm(Registry& registry) {
    registry.command("36001", showFarm);
    registry.command("36002", openPlot);
    registry.command("36004", plant);
    registry.command("36005", protect);
    registry.command("36006", harvest);
    registry.onNewDay.add([](Context& context) { farm(context).isGiftDue = true; });
}

}  // namespace palace::realm
