/*
 * Runs the role's farm, where seeds grow into silver, and its raids on other farms. Nothing
 * happens on a timer: commands that read or change the plots first call bringUpToDate, which works
 * out from the clock what has ripened or been raided since. A plot then passes from planting,
 * through optional protection, to harvest. Raiding is a separate path over a list of three drawn
 * targets; it pays the role and replaces the target, but changes no other player's farm. Plots,
 * reports, targets and daily counts share one stored FarmRecord.
 */
#include "rules/events/farm.h"

#include <algorithm>
#include <array>

#include "realm/arena/ladder.h"
#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "rules/strength.h"

namespace palace::realm {
namespace {

/// The raids of a day, and the reports kept.
constexpr int raidsADay = 10;
constexpr std::size_t reportsKept = 30;
/// How long a new set of farms to raid stands before it may be changed.
constexpr Seconds raidTargetsStand = 600;
/// What raiding the game's own farm brings.
constexpr Amount npcHarvest = 1000;
/// The invented players whose farms are offered: one from the strongest, one from the weakest.
constexpr int strongFarmers = 10;
constexpr int weakFarmersFrom = Ladder::inventedPlayers - 50;
/// Who raids the role's farm, by turns.
constexpr std::array raiders{"黑風寨主", "流寇張三", "山賊李四", "海盜王五", "馬賊趙六"};

/// The seeds that the first visit of a day brings.
constexpr int dailySeed = firstSeed;
constexpr Amount dailySeeds = 2;

// A plot moves from 0 to 1 when planted, to 2 when its time is up and to 3 if raiders take a
// share. Harvesting returns it to 0 from either 2 or 3.
struct FarmPlot {
    int state = 0;  ///< 0 empty, 1 growing, 2 ripe, 3 ripe and raided
    int seed = 0;
    bool isProtected = false;
    Seconds plantedAt = 0;
    Seconds ripeAt = 0;
    Amount left = 0;          ///< of a ripe crop: the silver that a harvest still brings
    bool isRaidOver = false;  ///< the raiders have come to the ripe crop
};
REALM_STORED(FarmPlot, state, seed, isProtected, plantedAt, ripeAt, left, isRaidOver)

/// A raid on the role's farm by the invented raiders.
struct RaidReport {
    Seconds at = 0;
    std::string raider;
    int seed = 0;
    bool isRepelled = false;
    Amount lost = 0;  ///< silver of the crop
};
REALM_STORED(RaidReport, at, raider, seed, isRepelled, lost)

/// A farm that the role may raid: an invented player's, or the game's own with no seed and no owner.
struct RaidTarget {
    // Owner 0 marks the game's own farm; the invented players' ids start at 1.
    std::int64_t owner = 0;
    int plot = 1;
    int seed = 0;
};
REALM_STORED(RaidTarget, owner, plot, seed)

struct FarmRecord {
    static constexpr auto storedAs = "farm";
    int opened = farmPlotsAtStart;
    // All plots exist from the start, and opened says how many of them, counted from the first,
    // may be used.
    std::vector<FarmPlot> plots = std::vector<FarmPlot>(farmPlots);
    bool isGiftDue = true;            ///< the day's seeds, until the farm is visited
    std::vector<RaidReport> reports;  ///< the latest first
    int raidsMade = 0;                ///< today
    std::vector<RaidTarget> targets;
    Seconds targetsUntil = 0;  ///< from when the targets may be changed
    int raidsSuffered = 0;
};
REALM_STORED(FarmRecord, opened, plots, isGiftDue, reports, raidsMade, targets, targetsUntil, raidsSuffered)

FarmRecord& farm(Context& context) {
    FarmRecord& record = context.record<FarmRecord>();
    // Makes the stored list the length that the loops and the plot ids rely on, whatever length
    // was loaded.
    record.plots.resize(farmPlots);
    return record;
}

/// Ripens what has grown, and lets the invented raiders take their share of a ripe crop left unprotected.
void bringUpToDate(Context& context, FarmRecord& record) {
    for (FarmPlot& plot : record.plots) {
        // The two tests follow one another without an else, so a crop left alone for long enough
        // ripens and is raided in the same call.
        if (plot.state == 1 && context.now >= plot.ripeAt) {
            plot.state = 2;
            plot.left = cropYield(plot.seed);
        }
        // isRaidOver lets the raiders come once per crop. A protected crop stays in state 2 after
        // they are repelled, and without the flag it would be reported again at each call.
        if (plot.state == 2 && !plot.isRaidOver && context.now >= plot.ripeAt + farmRaidDelay) {
            plot.isRaidOver = true;
            // Dated when the raid fell due, not when the farm was next looked at. Repelled raids
            // move the turn on as well: with five raiders, the sixth raid finds a count of 5 and
            // goes to the first again.
            RaidReport report{.at = plot.ripeAt + farmRaidDelay,
                              .raider = raiders.at(static_cast<std::size_t>(record.raidsSuffered++) % raiders.size()),
                              .seed = plot.seed,
                              .isRepelled = plot.isProtected};
            if (!plot.isProtected) {
                plot.state = 3;
                // Capped at what is left, so the crop's remaining silver cannot fall below zero.
                report.lost = std::min(raidLoss(plot.seed), plot.left);
                plot.left -= report.lost;
            }
            record.reports.insert(record.reports.begin(), report);
            if (record.reports.size() > reportsKept) record.reports.resize(reportsKept);
        }
    }
}

FarmPlot& openedPlot(Context& context, FarmRecord& record) {
    const int id = context.request.integer("FarmID");
    // Ids from the client start at 1. The check against opened also keeps the index inside the
    // list, as openPlot never raises opened above farmPlots.
    require(id >= 1 && id <= record.opened, "這塊田地尚未開墾");
    return record.plots[static_cast<std::size_t>(id - 1)];
}

Json plotRow(const Context& context, const FarmPlot& plot, int id) {
    // A growing crop shows 0 for both silver figures, and an empty plot shows blank times. For a
    // ripe crop, the remaining silver stands beside the full yield, so the client can see what a
    // raid took.
    const bool isRipe = plot.state == 2 || plot.state == 3;
    return Json::list({id, plot.state, plot.seed, isRipe ? plot.left : 0, isRipe ? cropYield(plot.seed) : 0,
                       plot.isProtected ? 1 : 0, plot.state == 0 ? "" : context.timeText(plot.plantedAt),
                       plot.state == 0 ? "" : context.timeText(plot.ripeAt)});
}

void describeOpening(Context& context, const FarmRecord& record) {
    // With every plot opened there is no next one to price, and the reply leaves both fields out.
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
    // Clears the flag while reading it, so later visits on the same day bring no seeds.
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
    // Plots open strictly in order, so the client does not name one. The level and the price are
    // those of the plot about to open.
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
    // The client sends the totals it worked out itself, and planting goes ahead only if all three
    // equal the realm's.
    const RaidTotals totals = computeAttributeFunc(context.tables, context.player);
    require(context.request.amount("Attack") == totals.attack && context.request.amount("Defense") == totals.defence &&
            context.request.amount("Blood") == totals.troops);
    payItem(context, seed, 1);
    // Replaces the whole plot, so the fields not named here fall back to their defaults and no
    // protection or raid flag passes from the last crop to this one. Planted at 1000 with a
    // growing time of 600, it ripens at 1600.
    plot = {.state = 1, .seed = seed, .plantedAt = context.now, .ripeAt = context.now + growTime};
}

void protect(Context& context) {
    FarmRecord& record = farm(context);
    // Needed before the state is tested: a crop whose time has passed must count as ripe, and then
    // it can no longer be protected.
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
    // Settles any raid that is already due, so the silver paid below is what the raiders left.
    bringUpToDate(context, record);
    FarmPlot& plot = openedPlot(context, record);
    require(plot.state == 2 || plot.state == 3, "作物尚未成熟");
    grantSilver(context, plot.left);
    plot = {};
}

// Kind 0 is a strong player's farm, 1 a weak player's and 2 the game's own, which keeps owner 0
// and seed 0. The plot is drawn for all three.
RaidTarget drawTarget(Context& context, int kind) {
    RaidTarget target{.plot = context.random.between(1, farmPlots)};
    if (kind == 2) return target;
    target.owner = kind == 0 ? context.random.between(1, strongFarmers)
                             : context.random.between(weakFarmersFrom, Ladder::inventedPlayers);
    target.seed = context.random.between(firstSeed, lastSeed);
    return target;
}

void drawTargets(Context& context, FarmRecord& record) {
    record.targets.clear();
    // The order of kinds matters: raid tells a strong target from a weak one by its place in this
    // list.
    for (int kind = 0; kind < 3; ++kind) record.targets.push_back(drawTarget(context, kind));
    record.targetsUntil = context.now + raidTargetsStand;
}

/// The owner of the game's own farm.
constexpr auto npcName = "田莊守衛";
constexpr int npcLevel = 1;

Json targetRow(Context& context, const RaidTarget& target) {
    if (target.owner == 0) return Json::list({0, npcName, npcLevel, target.plot, 0});
    const Role owner = roleOfContender(context, {.id = target.owner});
    return Json::list({target.owner, owner.name, owner.player.king.level, target.plot, target.seed});
}

void describeTargets(Context& context, const FarmRecord& record) {
    Json rows = Json::list();
    for (const RaidTarget& target : record.targets) rows.push(targetRow(context, target));
    context.reply.set("OpponentList", rows)
        .set("FreshTime", context.timeText(record.targetsUntil))
        .set("RobTimes", record.raidsMade)
        .set("MaxTimes", raidsADay);
}

void listTargets(Context& context) {
    FarmRecord& record = farm(context);
    const int isAuto = context.request.integer("IsAuto");
    require(isAuto == 0 || isAuto == 1);
    // An empty list is always filled. Otherwise new targets need both IsAuto 1 and the waiting
    // time to have passed; asking too early just shows the present ones again.
    if (record.targets.empty() || (isAuto == 1 && context.now >= record.targetsUntil)) drawTargets(context, record);
    describeTargets(context, record);
}

/// What a side brings to a fight: the three totals together.
Amount might(const RaidTotals& totals) {
    return totals.attack + totals.defence + totals.troops;
}

// Decides a raid by comparing summed totals, with no chance involved. The client names the farm by
// owner and plot, which must match a target on the role's list.
void raid(Context& context) {
    FarmRecord& record = farm(context);
    const RaidTotals own = computeAttributeFunc(context.tables, context.player);
    require(context.request.amount("Attack") == own.attack && context.request.amount("Defence") == own.defence &&
            context.request.amount("Blood") == own.troops);
    const std::int64_t owner = context.request.amount("RobedRoleID");
    const int plot = context.request.integer("RobedFarmID");
    const auto target = std::ranges::find_if(
        record.targets, [&](const RaidTarget& each) { return each.owner == owner && each.plot == plot; });
    // A refusal here is an ordinary reply with RobStatus 1 and the current targets, so a client
    // with an old list can refresh it. It comes before the raid is counted.
    const auto refuseRaid = [&context, &record](std::string_view why) {
        context.reply.set("RobStatus", 1).set("StatusMessage", why);
        describeTargets(context, record);
    };
    if (target == record.targets.end()) return refuseRaid("這塊田地已無法掠奪");
    if (record.raidsMade >= raidsADay) return refuseRaid("今日掠奪次數已用完");
    // Counted before the outcome is known, so a lost raid uses up one of the day's raids too.
    ++record.raidsMade;

    std::string name = npcName;
    int level = npcLevel;
    // The game's own guards, with a might of 1200. For a player's farm these figures are replaced
    // by the owner's totals.
    RaidTotals defender{.attack = 100, .defence = 100, .troops = 1000};
    if (target->owner != 0) {
        const Role rival = roleOfContender(context, {.id = target->owner});
        name = rival.name;
        level = rival.player.king.level;
        defender = computeAttributeFunc(context.tables, rival.player);
    }
    // A farm is never without guards.
    defender.troops = std::max<Amount>(defender.troops, 1);
    // Both sides count for at least 1, as each may be the divisor below.
    const Amount ownMight = std::max<Amount>(might(own), 1);
    const Amount theirMight = std::max<Amount>(might(defender), 1);
    // A tie goes to the raider.
    const bool isWon = ownMight >= theirMight;
    // The winner loses half the share that the loser's might is of its own. With 1000 troops and a
    // might of 2400 against 1200, that is 1000 - 1000 * 1200 / 2400 / 2 = 750 left; a tie leaves
    // 500. The loser is left with none.
    const Amount ownLeft = isWon ? own.troops - own.troops * theirMight / ownMight / 2 : 0;
    const Amount theirLeft = isWon ? 0 : defender.troops - defender.troops * ownMight / theirMight / 2;
    if (isWon) grantSilver(context, target->owner == 0 ? npcHarvest : raidLoss(target->seed));
    // Worked out before the target is overwritten, so the new farm is of the same kind and the
    // list keeps its order. This happens after a defeat as well, and targetsUntil does not move.
    const int kind = target->owner == 0 ? 2 : (target == record.targets.begin() ? 0 : 1);
    *target = drawTarget(context, kind);
    context.reply.set("RobStatus", 0)
        .set("Defender", name)
        .set("DefenderGrade", level)
        .set("DefenderBlood", defender.troops)
        .set("FightResult", Json::list({std::max<Amount>(ownLeft, 0), std::max<Amount>(theirLeft, 0)}))
        .set("IsWin", isWon ? 1 : 0);
    if (!isWon) context.reply.set("GameObject", Json::list());
}

void listReports(Context& context) {
    FarmRecord& record = farm(context);
    bringUpToDate(context, record);
    Json rows = Json::list();
    for (const RaidReport& report : record.reports) {
        // A seed that the table does not know gets a blank title, and the report is still listed.
        const TreasureRow* seed = context.tables.treasure.find(report.seed);
        Json awards = Json::list();
        // A repelled raid cost nothing, so its award list stays empty.
        if (report.lost > 0) awards.push(Json::list({6, 0, report.lost}));
        rows.push(Json::list({context.timeText(report.at), report.raider, seed != nullptr ? seed->title : "",
                              report.isRepelled ? 1 : 2, awards}));
    }
    context.reply.set("Report", rows);
}

}  // namespace

void addFarm(Registry& registry) {
    registry.command("36001", showFarm);
    registry.command("36002", openPlot);
    registry.command("36004", plant);
    registry.command("36005", protect);
    registry.command("36006", harvest);
    registry.command("36007", listTargets);
    registry.command("36008", raid);
    registry.command("36009", listReports);
    // The targets and their waiting time carry over to the new day, as do the crops and the
    // reports.
    registry.onNewDay.add([](Context& context) {
        FarmRecord& record = farm(context);
        record.isGiftDue = true;
        record.raidsMade = 0;
    });
}

}  // namespace palace::realm
