#include <algorithm>

#include "realm/arena/ladder.h"
#include "realm/features/features.h"
#include "rules/rank/worship.h"
#include "rules/strength.h"

namespace palace::realm {
namespace {

/// The rows that each ranking lists.
constexpr std::size_t listed = 50;
/// The arena's strongest invented players, who stand in the rankings beside the roles.
constexpr int inventedRankers = 30;
/// An invented player's battles: strongholds beaten for each emperor level.
constexpr Amount inventedBattlesPerLevel = 3;

/// One entry of the rankings, with its three figures.
struct Ranked {
    std::int64_t id = 0;
    bool isPlayer = false;
    std::string name;
    Amount power = 0;
    Amount battles = 0;
    Amount beauties = 0;
};
REALM_STORED(Ranked, id, isPlayer, name, power, battles, beauties)

/// What the rankings of one server show, kept up as each role logs in and reports, so that no command reads every
/// role.
struct RankingBoard {
    static constexpr auto storedAs = "rankings";
    bool isLaidOut = false;
    std::vector<Ranked> entries;
};
REALM_STORED(RankingBoard, isLaidOut, entries)

/// The rankings in which the role has worshipped today, by `WorshipType` from 1.
struct WorshipRecord {
    static constexpr auto storedAs = "worship";
    std::vector<int> done = std::vector<int>(rankTabs);
};
REALM_STORED(WorshipRecord, done)

using Figure = Amount Ranked::*;
constexpr std::array<Figure, 3> figures{&Ranked::power, &Ranked::battles, &Ranked::beauties};

Ranked entryOf(const Context& context, const Role& role, bool isPlayer) {
    const PlayerState& player = role.player;
    const Amount power = isPlayer ? player.rank.nationalStrength : nationalStrengthCount(context.tables, player).value;
    const Amount battles = isPlayer ? battlesWon(context.tables, player) : player.king.level * inventedBattlesPerLevel;
    return {.id = role.id,
            .isPlayer = isPlayer,
            .name = role.name,
            .power = power,
            .battles = battles,
            .beauties = getBeautySumCharm(context.tables, player)};
}

RankingBoard& boardOf(Context& context) {
    RankingBoard& board = context.world.record<RankingBoard>();
    if (board.isLaidOut) return board;
    board.isLaidOut = true;
    for (int id = 1; id <= inventedRankers; ++id) {
        board.entries.push_back(entryOf(context, roleOfContender(context, {.id = id}), false));
    }
    return board;
}

/// Brings the role's own entry up to date.
void keepEntry(Context& context) {
    std::vector<Ranked>& entries = boardOf(context).entries;
    Ranked entry = entryOf(context, context.role, true);
    const auto own =
        std::ranges::find_if(entries, [&](const Ranked& each) { return each.isPlayer && each.id == entry.id; });
    if (own == entries.end()) {
        entries.push_back(std::move(entry));
    } else {
        *own = std::move(entry);
    }
}

/// The entries by one figure, the highest first; those of equal figures in the order in which they joined.
std::vector<const Ranked*> orderBy(const std::vector<Ranked>& entries, Figure figure) {
    std::vector<const Ranked*> order;
    for (const Ranked& entry : entries) {
        if (entry.*figure > 0) order.push_back(&entry);
    }
    std::ranges::stable_sort(order, std::greater{}, [figure](const Ranked* entry) { return entry->*figure; });
    return order;
}

void loadRankings(Context& context) {
    keepEntry(context);
    const std::vector<Ranked>& entries = boardOf(context).entries;
    const Ranked own = entryOf(context, context.role, true);
    const std::array<const char*, 3> lists{"PowerRank", "BattleRank", "BeautyRank"};
    const std::array<const char*, 3> ownRanks{"MyPower", "MyBattle", "MyBeauty"};
    Json ownFigures = Json::list();
    for (std::size_t kind = 0; kind < figures.size(); ++kind) {
        const Figure figure = figures.at(kind);
        const std::vector<const Ranked*> order = orderBy(entries, figure);
        Json rows = Json::list();
        int ownRank = 0;
        for (std::size_t place = 0; place < order.size(); ++place) {
            const Ranked& entry = *order[place];
            const int rank = static_cast<int>(place) + 1;
            if (entry.isPlayer && entry.id == own.id) ownRank = rank;
            if (place < listed) rows.push(Json::list({entry.name, entry.*figure, rank}));
        }
        context.reply.set(lists.at(kind), std::move(rows)).set(ownRanks.at(kind), ownRank);
        ownFigures.push(own.*figure);
    }
    context.reply.set("RankData", std::move(ownFigures))
        .set("WorshipStatus", Json::listOf(context.record<WorshipRecord>().done));
}

/// The client draws the gain; the realm holds it to what the tables allow, and books it as the client does.
void worship(Context& context) {
    std::vector<int>& done = context.record<WorshipRecord>().done;
    done.resize(rankTabs);
    int& status = done.at(static_cast<std::size_t>(context.request.integer("WorshipType", 1, rankTabs) - 1));
    require(status == 0, "今日已經膜拜過了");
    const WorshipGain gain{context.request.amount("Silver"), context.request.integer("Power")};
    require(isWorshipGain(context.tables, context.player.king.level, gain));
    applyWorship(context.player, gain);
    status = 1;
}

}  // namespace

void addRankings(Registry& registry) {
    registry.command("10001", loadRankings);
    registry.command("10002", worship);
    registry.onLogin.add(keepEntry);
    registry.after("10003", keepEntry);
    registry.after("7007", keepEntry);
    registry.onNewDay.add([](Context& context) { context.record<WorshipRecord>().done.assign(rankTabs, 0); });
}

}  // namespace palace::realm
