/*
 * Sends the pirate invasion's requests and turns the replies into the plain records that its
 * scenes draw. A request carries a reader for the reply, a step that may change the game, and the
 * caller's `then`, which receives the result; `steps` joins the three. The four loading functions
 * go through `load` and leave the game as it is, while sendAttack and claimPrize build their own
 * requests because they touch gold and awards. Fields that a reply leaves out mostly fall back to
 * defaults, so a sparse reply still gives a full record.
 */
#include "screens/activity/pirates/pirate_actions.h"

#include <charconv>

#include "core/game.h"
#include "core/net/steps.h"
#include "core/save_award.h"
#include "rules/events/pirates.h"
#include "rules/strength.h"

namespace palace::activity {

namespace {

// Callers write Result out, as in load<RankInfo>, since the compiler cannot deduce it from a
// lambda through std::function. Reading a screen's data changes nothing, hence nothingToApply as
// the middle step.
template <class Result>
void load(Game& game, std::string_view code, std::function<Result(const Reply&)> read, Then<Result> then) {
    game.dataNetMod.networkRequest({.data = command(game, code),
                                    .openLoading = Veil::UntilReply,
                                    .funcCallBack = steps(std::move(read), nothingToApply, std::move(then))});
}

// Keeps the reply's order, which is the order of the leaders; duplicates stay.
std::vector<std::string> readNames(const JsonReader& reply, std::string_view key) {
    std::vector<std::string> names;
    for (const JsonReader& name : reply.elementsOr(key)) names.push_back(name.text());
    return names;
}

/// A place or a name that the server leaves out reads as nothing.
std::string textAt(const JsonReader& row, std::size_t index) {
    const auto value = row.findAt(index);
    return value && !value->isNull() ? value->text() : std::string{};
}

}  // namespace

// A text must be a number from its first character to its last: "0.25" gives 0.25, while "25%"
// leaves a character unread and an empty text has no digits, so both give nothing. from_chars
// ignores the locale, so the decimal sign is a point on any device.
std::optional<double> readPercent(const JsonReader& reply) {
    const auto value = reply.find("Percent");
    if (!value) return std::nullopt;
    if (value->isNumber()) return value->number();
    if (!value->isText()) return std::nullopt;
    const std::string text = value->text();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// A short row still makes a line: one that holds just a name gets an empty damage text.
std::vector<ReportRow> readReport(const JsonReader& reply) {
    std::vector<ReportRow> rows;
    for (const JsonReader& row : reply.elementsOr("Report")) {
        if (row.isList()) rows.push_back({textAt(row, 0), textAt(row, 1)});
    }
    return rows;
}

std::vector<PrizeRow> readPrizes(const std::optional<JsonReader>& list) {
    std::vector<PrizeRow> prizes;
    if (!list || !list->isList()) return prizes;
    for (const JsonReader& row : list->elements()) {
        // Type, id and count are required, as they are read with `at`; the name may be missing. A
        // row of 7, 12, 3 becomes a prize with an empty name, and a row of 7, 12 is dropped.
        if (!row.isList() || row.size() < 3) continue;
        prizes.push_back({row.at(0).integer(), row.at(1).integer(), row.at(2).amount(), textAt(row, 3)});
    }
    return prizes;
}

// The two times stay texts here; PiratePrizeScene turns them into numbers when it compares them
// with the server's clock.
void loadInvasionInfo(Game& game, Then<InvasionInfo> then) {
    load<InvasionInfo>(
        game, "35001",
        [](const Reply& reply) {
            return InvasionInfo{.star_time = reply.textOr("BeginTime", ""),
                                .end_time = reply.textOr("EndTime", ""),
                                .kingLv = reply.integerOr("MinPirateGrade", defaultPirateGrade),
                                .killName = reply.textOr("Killer", ""),
                                .rankName = readNames(reply, "Top3"),
                                .IsKilled = reply.integerOr("IsKilled", bossAlive)};
        },
        std::move(then));
}

// Fills the part of BattleInfo that stands before any blow; the fields of the latest blow keep
// their defaults until sendAttack sets them. RoleHarm goes into myTotalDamage here, whereas
// sendAttack stores the same key in the field RoleHarm.
void enterBattlefield(Game& game, Then<BattleInfo> then) {
    load<BattleInfo>(
        game, "35004",
        [](const Reply& reply) {
            return BattleInfo{.myTotalDamage = reply.amountOr("RoleHarm", 0),
                              .Percent = shownBossHealth(readPercent(reply)),
                              .costGold = reply.amountOr("Relive", 5),
                              .ReliveTime = reply.amountOr("ReliveTime", 20),
                              .HarmTime = reply.textOr("HarmTime", ""),
                              .Report = readReport(reply)};
        },
        std::move(then));
}

void openRank(Game& game, Then<RankInfo> then) {
    load<RankInfo>(
        game, "35003",
        [](const Reply& reply) {
            RankInfo info{.playerRank = reply.integerOr("RoleRank", 0), .damageValues = reply.amountOr("RoleHarm", 0)};
            for (const JsonReader& row : reply.elementsOr("Top100")) {
                // The size test guards at(0): a place is required, but a missing name or damage
                // reads as an empty text.
                if (row.isList() && row.size() > 0) {
                    info.BattleRank.push_back(RankRow{row.at(0).integer(), textAt(row, 1), textAt(row, 2)});
                } else {
                    info.BattleRank.emplace_back();
                }
            }
            return info;
        },
        std::move(then));
}

// A plain blow and a revive differ in the request's code and in the gold taken; whether
// revivePrice holds a value decides both.
void sendAttack(Game& game, const BattleInfo& current, std::optional<Amount> revivePrice, Then<BlowOutcome> then) {
    const RaidTotals totals = computeAttributeFunc(game.gSetting, game.rt.data);
    game.dataNetMod.networkRequest(
        {.data = command(game, revivePrice ? "35006" : "35005",
                         {{"Attack", totals.attack}, {"Defense", totals.defence}, {"Blood", totals.troops}}),
         .openLoading = Veil::UntilReply,
         .funcCallBack = steps(
             [current](const Reply& reply) {
                 // Starting from the earlier record carries over what a blow does not report:
                 // myTotalDamage, costGold and ReliveTime. `current` is captured by value because
                 // the caller's object may be gone when the reply comes.
                 BattleInfo outcome = current;
                 outcome.IsKilled = reply.integerOr("IsKilled", bossAlive);
                 outcome.Percent = shownBossHealth(readPercent(reply));
                 outcome.Harm = reply.amountOr("Harm", 0);
                 outcome.RoleHarm = reply.amountOr("RoleHarm", 0);
                 outcome.HarmTime = reply.textOr("HarmTime", "");
                 outcome.Report = readReport(reply);
                 outcome.IsKiller = reply.integerOr("IsKiller", 0);
                 outcome.KillReward = readPrizes(reply.find("KillReward"));
                 outcome.RoleRank = reply.integerOr("RoleRank", 0);
                 outcome.Reward = readPrizes(reply.find("Reward"));
                 outcome.BossAttack = reply.amountOr("BossAttack", 999999);
                 // The next price travels beside the record instead of in costGold, and stays
                 // empty if the reply names none, so the caller can tell "no new price" from a
                 // price of 0.
                 const auto price = reply.find("Relive");
                 return BlowOutcome{std::move(outcome), price ? std::optional{price->amount()} : std::nullopt};
             },
             [&game, revivePrice](BlowOutcome blow) {
                 // Takes the price that was sent with this call, not the one in the reply: with a
                 // revivePrice of 5 and a reply that names 10, 5 gold goes and 10 is handed on as
                 // the next price.
                 if (revivePrice) game.rt.data.cost.gold -= *revivePrice;
                 return blow;
             },
             std::move(then))});
}

void loadPrizes(Game& game, Then<PrizeInfo> then) {
    load<PrizeInfo>(
        game, "35002",
        [](const Reply& reply) {
            PrizeInfo info{.RoleRank = reply.integerOr("RoleRank", 0),
                           .IsReceive = reply.integerOr("IsReceive", 0),
                           .IsKiller = reply.integerOr("IsKiller", 0),
                           .IsReceiveKill = reply.integerOr("IsReceiveKill", 0),
                           .IsKilled = reply.integerOr("IsKilled", 0)};
            for (const JsonReader& row : reply.elementsOr("Rewards")) {
                if (!row.isList() || row.size() < 2) continue;
                // A leading 0 marks the kill prize, whose prizes stand second. Other rows hold
                // first place, last place and prizes at indexes 1 to 3, so 1, 4, 10 and a list
                // covers places 4 to 10; with fewer than four entries they are dropped. The
                // reply's order is kept, and PiratePrizeScene relies on it: it looks for the kill
                // prize at index 0.
                if (row.at(0).integer() == 0) {
                    info.Rewards.push_back({.isKill = true, .prizes = readPrizes(row.findAt(1))});
                } else if (row.size() >= 4) {
                    info.Rewards.push_back({.first = row.at(1).integer(),
                                            .last = row.at(2).integer(),
                                            .prizes = readPrizes(row.findAt(3))});
                }
            }
            return info;
        },
        std::move(then));
}

// Works in two steps, reading the award rows from the reply and then saving them into the game,
// which yields the cards to show.
void claimPrize(Game& game, int kind, Then<ClaimedPrize> then) {
    // Carries the reader's findings to the saving step. The flag is needed because empty rows
    // alone cannot tell a reply without GameObject from one whose GameObject granted nothing.
    struct Claim {
        std::vector<AwardRow> rows;
        bool hadAwards;
    };
    game.dataNetMod.networkRequest({.data = command(game, "35007", {{"TypeId", kind}}),
                                    .openLoading = Veil::UntilReply,
                                    .funcCallBack = steps(
                                        [&game](const Reply& reply) {
                                            const auto awards = reply.find("GameObject");
                                            return Claim{readAwardData(game, awards), awards.has_value()};
                                        },
                                        [&game](const Claim& claim) {
                                            return ClaimedPrize{saveAwardData(game, claim.rows), claim.hadAwards};
                                        },
                                        std::move(then))});
}

}  // namespace palace::activity
