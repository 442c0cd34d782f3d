/*
 * Runs duels between a role and rivals drawn from the arena's invented players. DuelRecord carries
 * the state between requests: listing fills the rivals, starting needs them and uses up a
 * challenge, and reporting needs a started duel against one of them. The report settles scroll,
 * silver and points, then sends the list again with the same rivals. They change only when the
 * role pays for a refresh or has none.
 */
#include "rules/events/duels.h"

#include <algorithm>

#include "base/json_reader.h"
#include "realm/arena/ladder.h"
#include "realm/arena/opponent_rows.h"
#include "realm/features/features.h"
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

constexpr int rivalsOffered = 4;
constexpr double lowestRivalWinRate = 20;
constexpr int rivalWinRateSpread = 60;
// What a duel brings: a scroll now and then for a win, points either way, and silver lost with a defeat
constexpr int scrollEvery = 3;
constexpr Amount winCredits = 2;
constexpr Amount lossCredits = 1;
constexpr Amount lossSilver = 200;

struct DuelRecord {
    static constexpr auto storedAs = "duels";
    int challengesLeft = 0;
    int flagChallenges = 0;  ///< bought with war flags, for when the day's are used up
    std::vector<std::int64_t> rivals;
    // Set by startDuel and cleared by reportDuel, so one start allows one report.
    bool isFighting = false;  ///< a duel started and not yet reported
};
REALM_STORED(DuelRecord, challengesLeft, flagChallenges, rivals, isFighting)

double rivalWinRate(std::int64_t id) {
    // Depends on the id alone, so a rival shows the same rate in every listing. The range is 20 to
    // 79: id 125 leaves 5 and gives 25.
    return lowestRivalWinRate + static_cast<double>(id % rivalWinRateSpread);
}

Json rivalRow(Context& context, std::int64_t id) {
    const Role rival = roleOfContender(context, {.id = id});
    // The arena's record is written out and parsed again so that single fields can be picked from
    // it by name.
    const JsonReader record = JsonReader::parse(opponentRecord(context.tables, rival).dump(), "rival");
    // Percentages become fractions here: 15 is sent as 0.15.
    const Json titleBonus =
        Json::listOf(record["AddAtt"].map([](const JsonReader& percent) { return percent.number() / 100; }));
    return Json::list({Json::list({rival.id, rival.name, rival.player.king.level}), Json{record["BattleArray"]},
                       Json{record["Minister"]}, rivalWinRate(id), Json{record["Science"]}, titleBonus});
}

/// One from each stretch of the arena's invented players, the strongest first, so that some rivals are beatable and
/// some are not.
void drawRivals(Context& context) {
    std::vector<std::int64_t>& rivals = context.record<DuelRecord>().rivals;
    rivals.clear();
    // Whole division: with 102 players and 4 rivals a stretch is 25, giving 1 to 25, 26 to 50 and
    // so on. The loop's bound stops before a partial stretch, so players 101 and 102 would never
    // be drawn.
    constexpr int stretch = Ladder::inventedPlayers / rivalsOffered;
    for (int first = 1; first + stretch - 1 <= Ladder::inventedPlayers; first += stretch) {
        rivals.push_back(context.random.between(first, first + stretch - 1));
    }
}

void describeDuels(Context& context) {
    const DuelRecord& record = context.record<DuelRecord>();
    Json rows = Json::list();
    for (const std::int64_t id : record.rivals) rows.push(rivalRow(context, id));
    // No one challenges the invented players' rivals, so the role has defended nothing yet.
    context.reply.set("Times", record.challengesLeft).set("DefendWinRate", 0).set("OpponentList", rows);
}

void listRivals(Context& context) {
    const Amount silver = context.request.amount("Silver");
    // Zero asks for the present list; any other sum must be exactly the refresh price.
    require(silver == 0 || silver == duelRefreshSilver);
    if (silver > 0) {
        paySilver(context, silver);
        drawRivals(context);
    }
    // The first list is free, and startDuel refuses a role that has never had one.
    if (context.record<DuelRecord>().rivals.empty()) drawRivals(context);
    describeDuels(context);
}

void startDuel(Context& context) {
    DuelRecord& record = context.record<DuelRecord>();
    require(!record.rivals.empty(), "暫無匹配對手");
    // The choice yields the counter itself and not a copy. The day's challenges go first, because
    // those bought with flags outlast the day; with both at 0 the flag counter is passed on.
    useAllowance(record.challengesLeft > 0 ? record.challengesLeft : record.flagChallenges, "挑戰次數已用完");
    record.isFighting = true;
}

void reportDuel(Context& context) {
    DuelRecord& record = context.record<DuelRecord>();
    const std::int64_t rival = context.request.amount("OpponentID");
    require(record.isFighting && std::ranges::count(record.rivals, rival) > 0, "找不到這位對手");
    // The request's Silver field holds the outcome, not a sum: 0 is a win and 1 a defeat.
    const int outcome = context.request.integer("Silver");
    require(outcome == 0 || outcome == 1);
    record.isFighting = false;
    const bool isWon = outcome == 0;
    // A piece of 0 means no scroll. The chance is rolled for a win only.
    const int piece = isWon && context.random.roll(scrollEvery) == 1 ? item::firstScroll : 0;
    // The loss stops at what the role holds: with 150 silver it loses 150 instead of 200, and a
    // balance below zero loses nothing.
    const Amount silverLost = isWon ? 0 : std::min(lossSilver, std::max<Amount>(context.player.king.silver, 0));
    const Amount credits = isWon ? winCredits : lossCredits;
    if (piece > 0) context.player.treasure.add(piece, 1);
    context.player.king.silver -= silverLost;
    context.player.rank.arenaPoints += credits;
    context.reply.set("Piece", piece).set("Silver", silverLost).set("Credits", credits);
    describeDuels(context);
}

void useWarFlag(Context& context) {
    require(context.request.integer("GoodsType") == item::warFlag && context.request.amount("GoodsNum") == 1);
    payItem(context, item::warFlag, 1);
    // Added only once the flag is paid for.
    ++context.record<DuelRecord>().flagChallenges;
}

}  // namespace

void addDuels(Registry& registry) {
    registry.command("16001", listRivals);
    registry.command("16002", startDuel);
    registry.command("16003", reportDuel);
    registry.command("16004", useWarFlag);
    // The day's count is set, not added to, so unused challenges lapse while flagChallenges stays
    // as it was.
    registry.onNewDay.add([](Context& context) { context.record<DuelRecord>().challengesLeft = duelChallengesADay; });
}

}  // namespace palace::realm
