/*
 * Runs the sea voyages: a dock is built for gold, sent out for diplomacy, hurried for an item or
 * gold, and emptied by opening its chest. The dock's seaNum ties these steps together: 0 means
 * that it is free, and any other value names the sea of a voyage whose chest is still unopened.
 * Each sea also has a board of awards, whose rows come from the tables and whose progress is
 * stored here. Chests push that progress forward until the board lacks nothing.
 */
#include "realm/features/harbor.h"

#include "realm/features/features.h"
#include "realm/features/mall.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "rules/harbor/sea_board.h"
#include "rules/harbor/voyages.h"
#include "rules/strength.h"

namespace palace::realm {
namespace {

/// The client counts in whole seconds of its own, so it may see an arrival a moment early.
constexpr Seconds clockSlack = 2;
/// A chest holds up to this share of one of the collection's awards.
constexpr int chestsPerAward = 3;

struct HarborRecord {
    static constexpr auto storedAs = "harbor";
    std::map<int, std::vector<Amount>> progress;  ///< by sea, then by board row
    // Written at login alone, so prosperity gained later in a session does not move the cap that
    // useDiplomacyItem applies.
    int diplomacyCap = 0;                         ///< as the client was last told it
};
REALM_STORED(HarborRecord, progress, diplomacyCap)

SeaBoard boardOf(Context& context, int sea) {
    const auto& progress = context.record<HarborRecord>().progress[sea];
    SeaBoard board;
    for (const AwardCard& award : rowOf(seas(context.tables), sea).board) {
        // The board's size so far is the index of the row being added. Rows beyond the stored
        // progress start at 0: with two values stored and four rows in the table, the last two get
        // 0.
        board.push_back({award, board.size() < progress.size() ? progress[board.size()] : 0});
    }
    return board;
}

void storeBoard(Context& context, int sea, const SeaBoard& board) {
    auto& progress = context.record<HarborRecord>().progress[sea];
    // Progress is matched to awards by place alone, so the list is rewritten whole and in the
    // board's order.
    progress.clear();
    for (const SeaBoardRow& row : board) progress.push_back(row.progress);
}

Dock& namedDock(Context& context, std::string_view field) {
    // The field is a parameter because openChest is sent PortID where the other commands are sent
    // DockID.
    return owned(context.player.dockList, context.request.integer(field), "馬車尚未建造");
}

void loadHarbor(Context& context) {
    const auto dockRow = [&](int id, const Dock& dock) {
        return Json::list({context.timeText(dock.goSeaTime), dock.seaNum, id});
    };
    context.reply.set("DockList", rowsOf(context.player.dockList, dockRow))
        .set("GoToSeaTimes", Json::listOf(context.player.goToSeaTimes))
        .set("MaxTimes", Json::listOf(seas(context.tables), [](const SeaRow& sea) { return sea.voyages; }));
}

void loadBoards(Context& context) {
    const auto boardRow = [](const SeaBoardRow& row) { return Json{displayRow(row.award).push(row.progress)}; };
    Json boards = Json::record();
    for (int sea = 1; sea <= seas(context.tables).lastId(); ++sea) {
        boards.set(std::to_string(sea), Json::listOf(boardOf(context, sea), boardRow));
    }
    context.reply.set("PortAwardJson", std::move(boards));
}

void buildDock(Context& context) {
    const int id = context.request.integer("DockID");
    const DockRow& row = rowOf(docks(context.tables), id);
    require(context.player.king.level >= row.kingLevel, "皇帝等級不足");
    // try_emplace leaves an existing dock untouched and returns false, so ordering the same dock
    // twice is refused before gold is taken.
    require(context.player.dockList.try_emplace(id, Dock{.goSeaTime = context.now}).second, "馬車已經建造");
    require(context.request.amount("Gold") == row.gold);
    payGold(context, row.gold);
    raiseCounter(context, Counter::DocksBought);
    context.reply.set("Gold", context.player.cost.gold);
}

void sendVoyage(Context& context) {
    const int seaId = context.request.integer("SeaArea");
    const SeaRow& sea = rowOf(seas(context.tables), seaId);
    // A voyage that has arrived still holds its dock until openChest sets seaNum to 0.
    require(namedDock(context, "DockID").seaNum == 0, "商隊尚未歸來");
    require(context.player.king.level >= sea.needLv, "皇帝等級不足");
    require(harbor::voyagesMade(context.player, seaId) < sea.voyages, "今日次數已用完");
    require(context.request.integer("CostDiplomacy") == sea.diplomacy);
    payDiplomacy(context, sea.diplomacy);
    harbor::startVoyage(context.player, context.request.integer("DockID"), seaId, context.now);
    raiseCounter(context, Counter::Voyages);
}

void speedUpVoyage(Context& context) {
    Dock& dock = namedDock(context, "DockID");
    const Seconds remaining = harbor::secondsToArrival(context.tables, dock, context.now);
    require(remaining > 0, "商隊已經歸來");
    // Prices the time as a client slightly ahead would see it: 100 seconds left are priced as 98,
    // and the last one or two as 1, so the price never rests on zero or less.
    const Amount price = harbor::finishingPrice(context.tables, std::max<Seconds>(remaining - clockSlack, 1),
                                                itemPrice(item::voyageSpeedUp));
    const PaidWith paid = payAsOffered(context, {.item = item::voyageSpeedUp, .gold = price});
    // Hurrying moves the departure into the past. An item takes off a fixed time, gold the whole
    // length of the voyage.
    dock.goSeaTime -=
        paid == PaidWith::Item ? harbor::speedUpSeconds(context.tables) : harbor::voyageLength(context.tables, dock);
}

void useDiplomacyItem(Context& context) {
    require(context.request.integer("GoodsType") == item::diplomacy && context.request.amount("GoodsNum") == 1);
    const int cap = context.record<HarborRecord>().diplomacyCap;
    int& diplomacy = context.player.king.diplomacy;
    // Checked before payItem, so that no item is spent when there is nothing to fill.
    require(diplomacy < cap, "外交點已滿");
    payItem(context, item::diplomacy, 1);
    diplomacy = harbor::diplomacyAfterItem(context.tables, diplomacy, cap);
}

/// Silver, an item of the sea's cargo, and a share of an award that the collection still lacks.
std::vector<AwardCard> drawChest(Random& random, const SeaRow& sea, const SeaBoard& board) {
    // Silver lies between the sea's figure and one and a half times it: 1000 gives 1000 to 1500.
    std::vector<AwardCard> chest{{AwardType::Silver, 0, random.between(sea.silver, sea.silver * 3 / 2)},
                                 {AwardType::Item, random.pick(sea.cargo), 1}};
    // The first row is left out because openChest hands it over itself. The board must therefore
    // have at least one row.
    SeaBoard lacking{board.begin() + 1, board.end()};
    std::erase_if(lacking, [](const SeaBoardRow& row) { return row.progress >= row.award.count; });
    if (lacking.empty()) return chest;

    auto [award, progress] = random.pick(lacking);
    // A third of the award, rounded up, is the most a chest holds, and half of that, rounded up,
    // the least. An award of 10 gives a share of 4 and a draw of 2 to 4; with 9 already collected,
    // the draw is cut to 1.
    const int share = static_cast<int>(award.count + chestsPerAward - 1) / chestsPerAward;
    award.count = std::min<Amount>(random.between((share + 1) / 2, share), award.count - progress);
    chest.push_back(award);
    return chest;
}

void openChest(Context& context) {
    Dock& dock = namedDock(context, "PortID");
    require(dock.seaNum != 0, "商隊尚未出發");
    require(harbor::secondsToArrival(context.tables, dock, context.now) <= clockSlack, "商隊尚未歸來");
    // Frees the dock and keeps the sea's number in one step. What follows must use the local
    // value, as the dock's own is now 0.
    const int sea = std::exchange(dock.seaNum, 0);

    SeaBoard board = boardOf(context, sea);
    std::vector<AwardCard> chest = drawChest(context.random, seas(context.tables).at(sea), board);
    std::optional<AwardCard> mustAward;
    // The first row's award comes whole, in the first chest opened while it is not yet obtained.
    // It joins the chest so that the loop below grants it, and is passed separately to
    // advanceBoard as well.
    if (board.front().progress < harbor::obtained) {
        mustAward = chest.emplace_back(board.front().award);
        context.reply.set("MustAward", displayRow(*mustAward));
    }
    for (const AwardCard& award : chest) grant(context, award);
    harbor::advanceBoard(board, chest, mustAward);
    storeBoard(context, sea, board);
    context.reply.set("IsAdd", 1);
}

}  // namespace

int maxDiplomacy(const Context& context) {
    return diplomacyCap(context.tables, context.player.king.prosperity);
}

void addHarbor(Registry& registry) {
    registry.command("9001", loadHarbor);
    registry.command("9002", buildDock);
    registry.command("9005", speedUpVoyage);
    registry.command("9006", useDiplomacyItem);
    registry.command("9008", loadBoards);
    registry.command("9009", openChest);
    registry.command("9010", sendVoyage);
    // Dock 1 comes with the role, so buildDock refuses it later.
    registry.onNewRole.add([](Context& context) { context.player.dockList[1] = {.goSeaTime = context.now}; });
    registry.onNewDay.add(
        [](Context& context) { context.player.goToSeaTimes.assign(seas(context.tables).rows().size(), 0); });
    registry.onLogin.add([](Context& context) { context.record<HarborRecord>().diplomacyCap = maxDiplomacy(context); });
}

}  // namespace palace::realm
