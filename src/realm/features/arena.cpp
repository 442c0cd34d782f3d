/*
 * Runs the arena: hourly points, the ranking page, fights, the exchange of points and the awards
 * for rank. State lives in three places: the Ladder shared by the whole world, an ArenaRecord for
 * each role, and arenaPoints in the player state. A fight takes two requests: challenge checks the
 * opponent, charges the attempt and stores it, and reportResult reads who won, books it through
 * bookFight and answers repeats from the stored points. ownRank has to run before a role's rank or
 * bestRank is relied on, because it seats a first visitor and keeps the best rank up to date.
 */
#include "realm/arena/ladder.h"
#include "realm/arena/opponent_rows.h"
#include "realm/features/features.h"
#include "realm/features/mall.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

constexpr int dailyChallenges = 5;
constexpr int topRanks = 10;
constexpr std::size_t keptReports = 30;
constexpr std::size_t keptEnemies = 3;
constexpr Amount pointsForWin = 50;
constexpr Seconds incomePeriod = 60 * 60;
/// Income that has not been fetched stops growing after a day.
constexpr Seconds mostIncomePeriods = 24;

/// An item for a price in points, or for a rank reached.
struct Offer {
    // In `exchanges` this is the price in points; in `rankAwards` it is the worst rank that still
    // earns the award.
    int condition = 0;
    int itemId = 0;
    int count = 0;
};

// An offer's id is its place in the list, counted from 1 by offerRows, so a change of order
// changes what an ExchangeID buys.
const std::vector<Offer> exchanges{
    {100, item::foster, 5},       {150, item::ministerExperience, 2},
    {200, item::stamina, 1},      {300, item::etiquette, 2},
    {800, item::starUp, 1},       {1500, item::greatMinisterExperience, 1},
    {3000, item::greatStarUp, 1},
};

// Claimed awards are stored by their place in this list. An entry that is moved or inserted before
// others would make old claims stand for different awards.
const std::vector<Offer> rankAwards{
    {280, item::arenaChallenge, 3}, {250, item::foster, 20},   {200, item::stamina, 3},
    {150, item::etiquette, 10},     {100, item::starUp, 3},    {50, item::greatMinisterExperience, 3},
    {10, item::greatStarUp, 2},     {1, item::greatStarUp, 5},
};

struct Report {
    std::string opponent;
    int level = 1;
    int rankAfterLoss = 0;  ///< 0 for a win
    Seconds time = 0;
    // Set only in the report that is filed for the defender.
    bool wasAttacked = false;
};
REALM_STORED(Report, opponent, level, rankAfterLoss, time, wasAttacked)

struct Challenge {
    Contender opponent;
    /// Set once the result is booked, so that a report which is sent again is answered but not booked again.
    std::optional<Amount> pointsWon;
};
REALM_STORED(Challenge, opponent, pointsWon)

struct ArenaRecord {
    static constexpr auto storedAs = "arena";
    int challengesLeft = dailyChallenges;
    int bestRank = 0;  ///< 0 before the first visit
    Seconds incomeSince = 0;
    std::optional<Challenge> challenge;
    std::vector<int> claimedAwards;
    std::vector<Contender> enemies;  ///< who last beat the role, the latest first
    std::vector<Report> reports;     ///< the latest first
};
REALM_STORED(ArenaRecord, challengesLeft, bestRank, incomeSince, challenge, claimedAwards, enemies, reports)

Ladder& ladderOf(Context& context) {
    // There is one ladder for the world, returned by reference, so a change made by one role is
    // seen by all.
    return context.world.record<Ladder>();
}

Contender self(const Context& context) {
    return {.id = context.role.id, .isPlayer = true};
}

/// Puts a first visitor on the ladder.
int ownRank(Context& context) {
    const int rank = ladderOf(context).join(self(context));
    ArenaRecord& record = context.record<ArenaRecord>();
    // A bestRank of 0 marks the first visit, so this must come before the next line fills it.
    // Otherwise the income would be counted from time 0.
    if (record.bestRank == 0) record.incomeSince = context.now;
    // A smaller rank is better, and 0 is smaller than any rank, so the unset value needs its own
    // test or it would never be replaced.
    if (record.bestRank == 0 || rank < record.bestRank) record.bestRank = rank;
    return rank;
}

Amount hourlyIncome(int rank) {
    // Integer division makes the income fall steeply and then level out: rank 1 gets 10 + 1000 /
    // 10 = 110, rank 91 gets 20, rank 300 gets 13, and from rank 992 on it stays at 10.
    return 10 + 1000 / (rank + 9);
}

void collectIncome(Context& context) {
    // Comes first because it sets incomeSince for a first visitor, who then starts with no periods
    // to collect.
    const int rank = ownRank(context);
    Seconds& since = context.record<ArenaRecord>().incomeSince;
    // Only whole hours count. The lower bound of 0 keeps a start that lies in the future from
    // taking points away.
    const Seconds periods = std::max<Seconds>(context.now - since, 0) / incomePeriod;
    // Moves on by the hours counted, not to the present, so a part of an hour is kept: after 90
    // minutes one hour is paid and 30 minutes remain. The move is not capped as the payment is, so
    // after 30 hours 24 are paid and the other 6 lapse.
    since += periods * incomePeriod;
    // All the hours are paid at the rank held now, whatever it was while they passed.
    context.player.rank.arenaPoints += std::min(periods, mostIncomePeriods) * hourlyIncome(rank);
}

Json arenaEntry(Context& context, int rank) {
    const Contender contender = ladderOf(context).at(rank);
    const Role role = roleOfContender(context, contender);
    // Gives one value for each lineup slot, with 0 for an empty one, so that the lists of ids and
    // stars keep the same positions.
    const auto bySlot = [&](int Minister::*field) {
        return Json::listOf(role.player.ministerBattleArray, [&](LineupSlot slot) {
            const Minister* minister = findIn(role.player.userMinister, slot);
            return minister ? minister->*field : 0;
        });
    };
    const Json base = Json::list({contender.id, role.name, role.player.king.level, rank, contender.isPlayer ? 1 : 0,
                                  bySlot(&Minister::id), bySlot(&Minister::breakStarLevel)});
    return Json::list({base, hourlyIncome(rank)});
}

void describeRanking(Context& context) {
    const int rank = ownRank(context);
    const Ladder& ladder = ladderOf(context);
    const ArenaRecord& record = context.record<ArenaRecord>();
    const auto entryAt = [&](int other) { return arenaEntry(context, other); };
    // value() throws for a contender without a rank, so this relies on enemies keeping their seats
    // on the ladder.
    const auto entryOf = [&](const Contender& enemy) { return entryAt(ladder.rankOf(enemy).value()); };
    Json topTen = Json::list();
    for (int top = 1; top <= topRanks; ++top) topTen.push(entryAt(top));
    context.reply.set("FightTimes", record.challengesLeft)
        .set("TopTen", topTen)
        .set("OpponentList", Json::listOf(ladder.ranksInReach(rank), entryAt))
        .set("Enemy", Json::listOf(record.enemies, entryOf))
        .set("Rank", rank)
        .set("Score", context.player.rank.arenaPoints)
        .set("AddScore", hourlyIncome(rank));
}

void enterArena(Context& context) {
    // The income is added first, so that the score in the reply includes it.
    collectIncome(context);
    describeRanking(context);
}

void refreshPoints(Context& context) {
    collectIncome(context);
    context.reply.set("Score", context.player.rank.arenaPoints);
}

Contender namedContender(Context& context) {
    // Both fields are needed to name a contender, since an invented player and a role may have the
    // same id.
    const Contender named{context.request.amount("OpponentID"), context.request.integer("IsPlayer", 0, 1) == 1};
    // Callers dereference rankOf for this contender without asking again, and this check is what
    // allows it.
    require(ladderOf(context).rankOf(named).has_value(), "找不到這位對手");
    return named;
}

void showLineup(Context& context) {
    context.reply.set("Opponent", opponentRecord(context.tables, roleOfContender(context, namedContender(context))));
}

void challenge(Context& context) {
    const Contender opponent = namedContender(context);
    const Ladder& ladder = ladderOf(context);
    ArenaRecord& record = context.record<ArenaRecord>();
    // ownRank may seat the role here, but a newcomer joins at the foot and so leaves the
    // opponent's rank as it was.
    const bool isInReach = std::ranges::count(ladder.ranksInReach(ownRank(context)), *ladder.rankOf(opponent)) > 0;
    // An enemy on the revenge list may be challenged from any distance.
    require(isInReach || std::ranges::count(record.enemies, opponent) > 0, "排名已變動，請重新進入尚武閣");
    // A request that names goods pays for this attempt and leaves the daily allowance alone.
    if (context.request.has("GoodsType")) {
        payAsOffered(context, {.item = item::arenaChallenge, .gold = itemPrice(item::arenaChallenge)});
    } else {
        useAllowance(record.challengesLeft);
    }
    // Replaces any earlier challenge, fought or not. pointsWon starts empty, which is what lets
    // the result be booked.
    record.challenge = Challenge{.opponent = opponent};
    showLineup(context);
}

template <class Entry>
void keepLatest(std::vector<Entry>& list, Entry entry, std::size_t most) {
    // One entry goes in at the front, so dropping one from the back is enough to hold the limit.
    list.insert(list.begin(), std::move(entry));
    if (list.size() > most) list.pop_back();
}

/// Files one side's report. Whoever beat the role stays on its revenge list until it has beaten him.
void fileReport(ArenaRecord& record, const Contender& opponent, const Report& report) {
    // Erasing first serves both results: after a win the opponent is gone from the list, and after
    // a loss he stands in it once, at the front.
    std::erase(record.enemies, opponent);
    if (report.rankAfterLoss > 0) keepLatest(record.enemies, opponent, keptEnemies);
    keepLatest(record.reports, report, keptReports);
}

/// Returns the points won.
Amount bookFight(Context& context, const Contender& opponent, bool isWon) {
    Ladder& ladder = ladderOf(context);
    // The places change before any rank is read, so both reports show the ranks after the fight.
    if (isWon) ladder.bookWin(self(context), opponent);
    Role defender = roleOfContender(context, opponent);
    fileReport(context.record<ArenaRecord>(), opponent,
               {defender.name, defender.player.king.level, isWon ? 0 : ownRank(context), context.now});
    // An invented player has no stored role, so there is nobody to file a report for.
    if (opponent.isPlayer) {
        const int rankAfterLoss = isWon ? ladder.rankOf(opponent).value() : 0;
        fileReport(defender.record<ArenaRecord>(), self(context),
                   {context.role.name, context.player.king.level, rankAfterLoss, context.now, true});
        // The defender is a local object, unlike the role in the context, so his new report lasts
        // only if he is saved here.
        context.world.save(defender);
    }
    // A loss gives 0 points, which is still a value, so pointsWon counts as set and a repeat is
    // not booked.
    const Amount points = isWon ? pointsForWin : 0;
    context.player.rank.arenaPoints += points;
    return points;
}

void reportResult(Context& context) {
    std::optional<Challenge>& fought = context.record<ArenaRecord>().challenge;
    // The test for a stored challenge comes first, because the comparison dereferences it.
    require(fought && fought->opponent == namedContender(context), "這場比武尚未開始");
    const bool isWon = context.request.integer("IsWin", 0, 1) == 1;
    // On a repeat IsWin is read but has no effect: the reply carries the points of the first
    // booking.
    if (!fought->pointsWon) fought->pointsWon = bookFight(context, fought->opponent, isWon);
    context.reply.set("WinScore", *fought->pointsWon);
    describeRanking(context);
}

void listReports(Context& context) {
    context.reply.set("Report", Json::listOf(context.record<ArenaRecord>().reports, [&](const Report& report) {
                          return Json::list({report.opponent, report.rankAfterLoss, context.timeText(report.time),
                                             report.level, report.wasAttacked ? 1 : 0});
                      }));
}

Json offerRows(const std::vector<Offer>& offers) {
    // The lambda counts this up by reference, so the ids follow the order of the list, from 1.
    int id = 0;
    return Json::listOf(offers, [&](const Offer& offer) {
        return Json::list({++id, offer.condition, static_cast<int>(AwardType::Item), offer.itemId, offer.count});
    });
}

void listOffers(Context& context) {
    // Called for its effect: a role that opens this page first is seated, so MaxRank is not sent
    // as 0.
    ownRank(context);
    const ArenaRecord& record = context.record<ArenaRecord>();
    context.reply.set("Exchange", offerRows(exchanges))
        .set("RankAchieveList", offerRows(rankAwards))
        .set("GotRankAchieve", Json::listOf(record.claimedAwards))
        .set("MaxRank", record.bestRank);
}

void exchange(Context& context) {
    const Offer& offer = exchanges[context.request.index("ExchangeID", exchanges.size())];
    // Only points already collected count; hours of income still waiting are not added here.
    require(context.player.rank.arenaPoints >= offer.condition, "積分不足");
    context.player.rank.arenaPoints -= offer.condition;
    grantItem(context, offer.itemId, offer.count);
}

void claimRankAward(Context& context) {
    const Offer& award = rankAwards[context.request.index("AwardID", rankAwards.size())];
    const int id = context.request.integer("AwardID");
    ArenaRecord& record = context.record<ArenaRecord>();
    // The best rank decides, so a later fall does not cost the award: a best rank of 90 earns the
    // one for 100 but not the one for 50. The unset 0 is excluded because it would pass for every
    // award.
    require(record.bestRank != 0 && record.bestRank <= award.condition, "尚未達到該排名");
    require(std::ranges::count(record.claimedAwards, id) == 0, "該獎勵已經領取過了");
    record.claimedAwards.push_back(id);
    grantItem(context, award.itemId, award.count);
}

}  // namespace

void addArena(Registry& registry) {
    registry.command("24001", enterArena);
    registry.command("24002", refreshPoints);
    registry.command("24004", reportResult);
    registry.command("24006", exchange);
    registry.command("24007", listOffers);
    registry.command("24008", claimRankAward);
    registry.command("24009", listReports);
    registry.command("24010", challenge);
    registry.command("24011", showLineup);
    // Sets the number rather than adding to it, so unused challenges do not pile up.
    registry.onNewDay.add([](Context& context) { context.record<ArenaRecord>().challengesLeft = dailyChallenges; });
    registry.onVeteran.add([](Context& context) { context.player.rank.arenaPoints += 250; });
}

}  // namespace palace::realm
