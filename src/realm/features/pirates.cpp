/*
 * Stages a daily fight against a boss in which the other players are invented. Their damage is not
 * stored but worked out from the time since the start, while the player's own blows, revivals and
 * claims are kept in a record that the new day empties. The handlers follow one path: `invasionOf`
 * takes the state of the moment, `settleDeath` notes a kill that the others have made by then, and
 * the ranking, health and prizes are read after that. Prizes open once the boss is dead or the
 * hours are over.
 */
#include "rules/events/pirates.h"

#include <algorithm>
#include <array>

#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "realm/game/payment.h"
#include "rules/ids.h"
#include "rules/strength.h"

namespace palace::realm {
namespace {

// The day's invasion runs from 11:00 to 13:00.
constexpr int startHour = 11;
// The end is not part of the window: at 13:00 sharp the field is closed.
constexpr int endHour = 13;
constexpr Amount bossHealth = 3'000'000;
/// Left alone, the other players kill the boss this long after the start.
constexpr Seconds othersKillAfter = 90 * 60;
constexpr int pirateGrade = defaultPirateGrade;
// The wait in seconds after a blow that landed; a paid revival skips it.
constexpr Seconds reliveTime = 20;
constexpr Amount firstRevivePrice = 5;
constexpr Amount revivePriceStep = 5;
constexpr Amount highestRevivePrice = 50;
// The boss's counter-blow, softened by the lineup's defence
constexpr Amount bossStrike = 60'000;
constexpr Amount weakestBossStrike = 1'000;
// As many as the names above can form without a repeat, 12 surnames times 10 given names, so
// raising it would bring doubles.
constexpr int inventedPlayers = 120;
constexpr std::size_t listedPlayers = 100;
constexpr std::size_t leadersShown = 3;
constexpr std::size_t reportLines = 8;

constexpr std::array surnames{"林", "陳", "黃", "張", "李", "王", "吳", "劉", "蔡", "楊", "許", "鄭"};
constexpr std::array givenNames{"子墨", "雲飛", "若水", "長風", "青山", "明遠", "思齊", "浩然", "清歡", "承志"};

/// The prize bands, in ascending places; the last one takes every place below.
struct Band {
    int first;
    int last;
    Amount gold;
    Amount silver;
    Amount tokens;
};
// Each band starts one place after the last one ends. `bandOf` relies on this to find a band for
// every place from 1 on, and `listPrizes` numbers the bands by their order here.
constexpr std::array bands{Band{1, 1, 300, 200'000, 10}, Band{2, 3, 200, 150'000, 6},
                           Band{4, 10, 120, 100'000, 4}, Band{11, 50, 60, 60'000, 2},
                           Band{51, 100, 30, 30'000, 1}, Band{101, 1'000'000, 10, 10'000, 1}};
constexpr Amount killGold = 200;
constexpr Amount killTokens = 5;

struct InvasionRecord {
    static constexpr auto storedAs = "pirates";
    Amount damage = 0;
    Seconds lastStrike = 0;  ///< 0 before the first
    int revives = 0;
    bool isKiller = false;
    Seconds killedAt = 0;  ///< 0 while the boss lives
    std::string killer;
    bool claimedKill = false;
    bool claimedRank = false;
    // `strike` keeps three of them, which leaves room in the report for the other players.
    std::vector<Amount> strikes;  ///< the player's latest, the newest last
};
REALM_STORED(InvasionRecord, damage, lastStrike, revives, isKiller, killedAt, killer, claimedKill, claimedRank, strikes)

Seconds windowAt(const Context& context, int hour) {
    // Today's date with the time of day replaced, so the window moves on with the calendar.
    DateTime day = context.today();
    day.hour = hour;
    day.min = 0;
    day.sec = 0;
    return context.calendar.toSeconds(day);
}

std::string inventedName(int index) {
    const auto at = static_cast<std::size_t>(index);
    // Each index from 0 to 119 gives a name of its own. For one surname the index grows by 12,
    // which moves the given name by 37, or 7 places round the list of 10, and so passes through
    // all ten. Index 13 takes the second surname and, with (39 + 1) % 10 = 0, the first given
    // name.
    return std::string{surnames[at % surnames.size()]} +
           givenNames[(at * 3 + at / surnames.size()) % givenNames.size()];
}

/// The other players' share of the damage dealt up to `moment`, each one's a part of the whole.
double inventedShare(int index) {
    double whole = 0;
    for (int other = 0; other < inventedPlayers; ++other) whole += 1.0 / (other + 4);
    // The weights fall as 1/4, 1/5, 1/6 and so on, and are divided by their sum so that all shares
    // add up to 1. Index 0 is always the strongest, with about 7 percent.
    return 1.0 / (index + 4) / whole;
}

struct Invasion {
    Seconds start;
    Seconds end;
    Amount othersDamage;
};

Invasion invasionOf(Context& context) {
    const Seconds start = windowAt(context, startHour);
    const Seconds end = windowAt(context, endHour);
    const InvasionRecord& record = context.record<InvasionRecord>();
    // Once the boss is dead, time stands still at the kill, so the others' damage grows no
    // further. Otherwise it runs to the present or to the end of the window.
    const Seconds until = record.killedAt > 0 ? record.killedAt : std::min(context.now, end);
    const Seconds fought = std::clamp<Seconds>(until - start, 0, othersKillAfter);
    // Multiplied before it is divided, so that whole numbers do not lose the fraction. After 45
    // minutes this is 3,000,000 * 2,700 / 5,400 = 1,500,000. Before the start the clamp makes it
    // 0.
    return {start, end, bossHealth * fought / othersKillAfter};
}

Amount remainingHealth(Context& context, const Invasion& invasion) {
    // The others' part comes from the snapshot but the player's from the live record, so calling
    // this again after a blow shows the new health with the same `invasion`.
    return std::max<Amount>(0, bossHealth - invasion.othersDamage - context.record<InvasionRecord>().damage);
}

/// Notes the boss's death by the other players' hands, once it has happened.
void settleDeath(Context& context, const Invasion& invasion) {
    InvasionRecord& record = context.record<InvasionRecord>();
    // A death already noted is kept as it is, which makes it harmless to call this at the head of
    // every handler.
    if (record.killedAt > 0 || remainingHealth(context, invasion) > 0) return;
    // The other players' damage grows evenly, so the moment it reached the rest of the health is known.
    const Amount needed = bossHealth - record.damage;
    // The time of death may lie well before the present request. If the player dealt 1,000,000,
    // the others needed 2,000,000, which takes 3,600 of the 5,400 seconds, so the boss fell at
    // 12:00.
    record.killedAt = invasion.start + needed * othersKillAfter / bossHealth;
    // Index 0 has the largest share of the damage, so the kill goes to the leader of the invented
    // players.
    record.killer = inventedName(0);
}

struct Ranked {
    std::string name;
    Amount damage;
};

std::vector<Ranked> ranking(Context& context, const Invasion& invasion) {
    std::vector<Ranked> rows;
    for (int index = 0; index < inventedPlayers; ++index) {
        const auto damage = static_cast<Amount>(static_cast<double>(invasion.othersDamage) * inventedShare(index));
        // Shares are cut to whole points, so in the first moments the weaker names may have none
        // and stay off the list.
        if (damage > 0) rows.push_back({inventedName(index), damage});
    }
    const Amount own = context.record<InvasionRecord>().damage;
    if (own > 0) rows.push_back({context.role.name, own});
    // The sort is stable and the player's row was added last, so on equal damage the player stands
    // below the others.
    std::ranges::stable_sort(rows, std::ranges::greater{}, &Ranked::damage);
    return rows;
}

int ownPlace(Context& context, const std::vector<Ranked>& rows) {
    // 0 stands for no place. With damage dealt, `ranking` has put in a row for the player, so the
    // search below finds one, provided that `rows` was built after the last blow.
    if (context.record<InvasionRecord>().damage <= 0) return 0;
    const auto own = std::ranges::find(rows, context.role.name, &Ranked::name);
    return static_cast<int>(own - rows.begin()) + 1;
}

const Band* bandOf(int place) {
    const auto band =
        std::ranges::find_if(bands, [place](const Band& row) { return row.first <= place && place <= row.last; });
    // Place 0 lies in no band and gives null, which callers must allow for; place 7 falls into the
    // band from 4 to 10.
    return band == bands.end() ? nullptr : &*band;
}

// Describes the same prize that `grantPrize` hands out, so the two must change together. Silver of
// 0 gets no row, as with the prize for the kill.
Json prizeRows(Amount gold, Amount silver, Amount tokens) {
    Json rows = Json::list({Json::list({5, 0, gold})});
    if (silver > 0) rows.push(Json::list({6, 0, silver}));
    rows.push(Json::list({1, item::levyToken, tokens}));
    return rows;
}

Json killPrize() {
    return prizeRows(killGold, 0, killTokens);
}

Json bandPrize(int place) {
    const Band* band = bandOf(place);
    return band ? prizeRows(band->gold, band->silver, band->tokens) : Json::list();
}

Amount revivePrice(const InvasionRecord& record) {
    // The price climbs with the revivals already paid for: 5, 10, 15 and so on, reaching 50 at the
    // tenth and staying there.
    return std::min(highestRevivePrice, firstRevivePrice + revivePriceStep * record.revives);
}

Json report(Context& context, const Invasion& invasion) {
    const InvasionRecord& record = context.record<InvasionRecord>();
    Json rows = Json::list();
    // The other players' latest blows, one for each minute fought
    const Seconds minutes = std::max<Seconds>(0, (std::min(context.now, invasion.end) - invasion.start) / 60);
    // The invented lines fill what the player's own strikes leave of the eight, and there are no
    // more of them than full minutes fought. With three strikes kept and 30 minutes gone, five are
    // made up.
    for (std::size_t line = 0; line + record.strikes.size() < reportLines && std::cmp_less(line, minutes); ++line) {
        // Name and damage depend on the minute alone, so asking again within it shows the same
        // blows. At minute 30 the first line has index 30 and a damage of 2,000 + 37 * 60 = 4,220.
        // These figures are for show and are not added to the damage.
        const auto index = static_cast<int>((minutes + static_cast<Seconds>(line) * 7) % inventedPlayers);
        rows.push(Json::list({inventedName(index), 2'000 + 37 * ((minutes + index) % 200)}));
    }
    for (const Amount strike : record.strikes) rows.push(Json::list({context.role.name, strike}));
    return rows;
}

void describeInvasion(Context& context) {
    const Invasion invasion = invasionOf(context);
    // Comes before the record is read for the reply, so that a death due by now already shows with
    // its killer.
    settleDeath(context, invasion);
    const InvasionRecord& record = context.record<InvasionRecord>();
    const std::vector<Ranked> rows = ranking(context, invasion);
    Json leaders = Json::list();
    // Early in the fight there may be fewer than three rows, or none.
    for (std::size_t place = 0; place < std::min(leadersShown, rows.size()); ++place) leaders.push(rows[place].name);
    context.reply.set("BeginTime", context.timeText(invasion.start))
        .set("EndTime", context.timeText(invasion.end))
        .set("MinPirateGrade", pirateGrade)
        .set("Killer", record.killer)
        .set("Top3", leaders)
        .set("IsKilled", record.killedAt > 0 ? bossKilled : bossAlive);
}

void describeBattlefield(Context& context, const Invasion& invasion) {
    const InvasionRecord& record = context.record<InvasionRecord>();
    // `Percent` is a fraction from 0 to 1: half the health left goes out as 0.5. `Relive` is the
    // price of the next revival.
    context.reply.set("RoleHarm", record.damage)
        .set("Percent", static_cast<double>(remainingHealth(context, invasion)) / bossHealth)
        .set("Relive", revivePrice(record))
        .set("ReliveTime", reliveTime)
        .set("Report", report(context, invasion));
    // Left out before the first blow, when there is no time to tell.
    if (record.lastStrike > 0) context.reply.set("HarmTime", context.timeText(record.lastStrike));
}

void enterBattlefield(Context& context) {
    require(context.player.king.level >= pirateGrade, "君主等級不足");
    const Invasion invasion = invasionOf(context);
    require(invasion.start <= context.now && context.now < invasion.end, "不在活動時間內");
    settleDeath(context, invasion);
    describeBattlefield(context, invasion);
}

void describeRanking(Context& context) {
    const Invasion invasion = invasionOf(context);
    settleDeath(context, invasion);
    const std::vector<Ranked> rows = ranking(context, invasion);
    Json listed = Json::list();
    for (std::size_t place = 0; place < std::min(listedPlayers, rows.size()); ++place) {
        listed.push(Json::list({static_cast<int>(place) + 1, rows[place].name, rows[place].damage}));
    }
    // The place is looked up in the whole ranking and not in the listed part, so a player in place
    // 110 still learns it.
    context.reply.set("RoleRank", ownPlace(context, rows))
        .set("RoleHarm", context.record<InvasionRecord>().damage)
        .set("Top100", listed);
}

/// One blow of the player's lineup, from the totals that the client sends, which must be the lineup's own.
void strike(Context& context) {
    require(context.player.king.level >= pirateGrade, "君主等級不足");
    // The realm works out the totals for itself, and the blow below uses these and not the numbers
    // in the request.
    const RaidTotals totals = computeAttributeFunc(context.tables, context.player);
    require(!totals.tampered && context.request.amount("Attack") == totals.attack &&
                context.request.amount("Defense") == totals.defence && context.request.amount("Blood") == totals.troops,
            "陣容資料有誤");
    const Invasion invasion = invasionOf(context);
    // The others' kill is settled before the blow, so one that comes after the boss's due death
    // cannot claim it.
    settleDeath(context, invasion);
    InvasionRecord& record = context.record<InvasionRecord>();
    // Taken after the settling and before the blow, so that the reply can tell the killing blow
    // itself from any later one.
    const bool wasKilled = record.killedAt > 0;
    const bool isOpen = invasion.start <= context.now && context.now < invasion.end;
    Amount harm = 0;
    Amount counter = 0;
    if (!wasKilled && isOpen) {
        // At least 1, but no more than the health left. An attack of 20,000 with 8,000 troops
        // deals 22,000, or 5,000 if that is all that remains.
        harm = std::min(std::max<Amount>(1, totals.attack + totals.troops / 4), remainingHealth(context, invasion));
        // A defence of 15,000 leaves 45,000 of the boss's blow, and from 59,000 on it stays at
        // 1,000. The value is only reported here.
        counter = std::max(weakestBossStrike, bossStrike - totals.defence);
        record.damage += harm;
        record.lastStrike = context.now;
        record.strikes.push_back(harm);
        if (record.strikes.size() > 3) record.strikes.erase(record.strikes.begin());
        // Reads the damage just added to the record, so it sees the health after this blow.
        if (remainingHealth(context, invasion) <= 0) {
            record.isKiller = true;
            record.killedAt = context.now;
            record.killer = context.role.name;
        }
    }
    // Built after the blow, so that place and prize in the reply include it.
    const std::vector<Ranked> rows = ranking(context, invasion);
    const int place = ownPlace(context, rows);
    const bool isKilled = record.killedAt > 0;
    // Death comes before the hours: a boss killed earlier is reported as killed even when the
    // field is closed. A blow that met nothing still gets a full answer, with a harm of 0.
    context.reply.set("IsKilled", isKilled ? bossKilled
                                  : isOpen ? bossAlive
                                           : fightClosed)
        .set("Percent", static_cast<double>(remainingHealth(context, invasion)) / bossHealth)
        .set("Harm", harm)
        .set("RoleHarm", record.damage)
        .set("IsKiller", isKilled && !wasKilled && record.isKiller ? 1 : 0)
        .set("KillReward", killPrize())
        .set("RoleRank", place)
        .set("Reward", bandPrize(place))
        .set("BossAttack", counter)
        .set("Relive", revivePrice(record))
        .set("Report", report(context, invasion));
    if (record.lastStrike > 0) context.reply.set("HarmTime", context.timeText(record.lastStrike));
}

void attack(Context& context) {
    const InvasionRecord& record = context.record<InvasionRecord>();
    // The wait counts from the last blow that landed; a request that met a dead boss or a closed
    // field does not start it again.
    require(record.lastStrike == 0 || context.now >= record.lastStrike + reliveTime, "尚在復活中");
    strike(context);
}

/// The gold goes whatever the blow meets, as the client books it.
void reviveAndAttack(Context& context) {
    InvasionRecord& record = context.record<InvasionRecord>();
    // The price is read before the count goes up, so the first revival costs 5.
    payGold(context, revivePrice(record));
    ++record.revives;
    strike(context);
}

bool prizesOpen(Context& context, const Invasion& invasion) {
    // Outside the hours prizes may be claimed with the boss alive; during them only once it is
    // dead.
    return context.record<InvasionRecord>().killedAt > 0 || context.now < invasion.start || context.now >= invasion.end;
}

void listPrizes(Context& context) {
    const Invasion invasion = invasionOf(context);
    settleDeath(context, invasion);
    const InvasionRecord& record = context.record<InvasionRecord>();
    // Row 0 is the prize for the kill, and the bands follow as 1 to 6. These numbers are not the
    // `TypeId` of a claim, where 1 stands for the prize by place, whatever the band.
    Json rewards = Json::list({Json::list({0, killPrize()})});
    for (std::size_t index = 0; index < bands.size(); ++index) {
        rewards.push(Json::list(
            {static_cast<int>(index) + 1, bands[index].first, bands[index].last, bandPrize(bands[index].first)}));
    }
    context.reply.set("RoleRank", ownPlace(context, ranking(context, invasion)))
        .set("IsReceive", record.claimedRank ? 1 : 0)
        .set("IsKiller", record.isKiller ? 1 : 0)
        .set("IsReceiveKill", record.claimedKill ? 1 : 0)
        .set("Rewards", rewards)
        .set("IsKilled", record.killedAt > 0 ? bossKilled : bossAlive);
}

void grantPrize(Context& context, Amount gold, Amount silver, Amount tokens) {
    grantGold(context, gold);
    if (silver > 0) grantSilver(context, silver);
    grantItem(context, item::levyToken, tokens);
}

void claimPrize(Context& context) {
    const Invasion invasion = invasionOf(context);
    settleDeath(context, invasion);
    InvasionRecord& record = context.record<InvasionRecord>();
    const int kind = context.request.integer("TypeId");
    require(kind == 0 || kind == 1);
    require(prizesOpen(context, invasion), "活動結束後才可領取");
    // The two prizes have a flag each, so the killer may claim both, each of them once.
    if (kind == 0) {
        require(record.isKiller, "您沒有擊殺倭寇首領");
        require(!record.claimedKill, "獎勵已經領取");
        record.claimedKill = true;
        grantPrize(context, killGold, 0, killTokens);
        return;
    }
    // The place is worked out at the claim. By now the others' damage has stopped growing, with
    // the boss's death or with the end of the window, so waiting longer does not change it.
    const Band* band = bandOf(ownPlace(context, ranking(context, invasion)));
    require(band != nullptr, "您沒有上榜");
    require(!record.claimedRank, "獎勵已經領取");
    record.claimedRank = true;
    grantPrize(context, band->gold, band->silver, band->tokens);
}

}  // namespace

void addPirates(Registry& registry) {
    registry.command("35001", describeInvasion);
    registry.command("35004", enterBattlefield);
    registry.command("35003", describeRanking);
    registry.command("35005", attack);
    registry.command("35006", reviveAndAttack);
    registry.command("35002", listPrizes);
    registry.command("35007", claimPrize);
    // The whole record is replaced, so damage, revival price and any prize not yet claimed go with
    // the old day.
    registry.onNewDay.add([](Context& context) { context.record<InvasionRecord>() = {}; });
}

}  // namespace palace::realm
