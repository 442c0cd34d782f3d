/*
 * Asks the server for farms to raid and sends the raid itself. Both calls go through `send` with a
 * chain of steps: the reply is read into plain values, its effects are applied to the game, and
 * the result goes to the caller's `then`. The server settles the fight; this side supplies the
 * strength totals and reads the outcome.
 */
#include "screens/activity/farm/raid_actions.h"

#include "core/game.h"
#include "core/net/steps.h"
#include "core/save_award.h"
#include "rules/strength.h"

namespace palace::activity {

namespace {

/// The screen has three places; any further target has none.
constexpr std::size_t targetPlaces = 3;
/// What the list's refresh time is when the server does not say: a time long past.
constexpr std::string_view longAgo = "2014-11-19 17:51:00";

// Takes rows by position: id, name, level, plot, seed. A row `[71, "abc", 12, 3, 2]` is level 12
// with seed 2 on plot 3. Entries that are not lists are skipped without using up a place.
std::vector<RaidTargetRow> readTargets(const Reply& reply) {
    std::vector<RaidTargetRow> targets;
    for (const JsonReader& row : reply.elementsOr("OpponentList")) {
        if (targets.size() == targetPlaces) break;
        if (!row.isList()) continue;
        const auto number = [&row](std::size_t index) -> std::int64_t {
            const auto field = row.findAt(index);
            // A field that is absent or not a number reads as 0, so a short row still gives a
            // target.
            return field && field->isNumber() ? field->amount() : 0;
        };
        const auto name = row.findAt(1);
        // A name made of digits may arrive as a number, and is taken as text too.
        targets.push_back({.roleId = number(0),
                           .name = name && (name->isText() || name->isNumber()) ? name->text() : std::string{},
                           .level = static_cast<int>(number(2)),
                           .plot = static_cast<int>(number(3)),
                           .seed = static_cast<int>(number(4))});
    }
    return targets;
}

void send(Game& game, std::string_view code, const Form& fields, ReadReply steps) {
    game.dataNetMod.networkRequest(
        {.data = command(game, code, fields), .openLoading = Veil::UntilReply, .funcCallBack = std::move(steps)});
}

}  // namespace

void listRaidTargets(Game& game, bool isAuto, Then<RaidList> then) {
    send(game, "36007", {{"IsAuto", isAuto ? 1 : 0}},
         steps(
             [&game](const Reply& reply) {
                 const Calendar& calendar = game.platform.calendar();
                 const std::string fresh = reply.textOr("FreshTime", longAgo);
                 return RaidList{
                     .targets = readTargets(reply),
                     .freshTime = calendar.timeToNum(fresh).value_or(calendar.timeToNum(longAgo).value_or(0)),
                     .robTimes = reply.integerOr("RobTimes", 30),
                     .maxTimes = reply.integerOr("MaxTimes", 30)};
             },
             nothingToApply, std::move(then)));
}

void raidFarm(Game& game, const RaidTargetRow& target, Then<RaidOutcome> then) {
    // Carries the raw award rows from the reading step to the applying step, which turns them into
    // cards.
    struct Read {
        RaidOutcome outcome;
        std::vector<AwardRow> awards;
    };
    const RaidTotals totals = computeAttributeFunc(game.gSetting, game.rt.data);
    send(game, "36008",
         {{"RobedRoleID", target.roleId},
          {"RobedFarmID", target.plot},
          {"Attack", totals.attack},
          {"Defence", totals.defence},
          {"Blood", totals.troops}},
         steps(
             [&game](const Reply& reply) {
                 Read read;
                 RaidOutcome& outcome = read.outcome;
                 // A refusal ends the reading here: it brings a message and fresh targets, while
                 // the fight's fields keep their defaults and the award list stays empty.
                 if (reply.integerOr("RobStatus", 0) == 1) {
                     outcome.isRefused = true;
                     outcome.statusMessage = reply.textOr("StatusMessage", "");
                     outcome.targets = readTargets(reply);
                     return read;
                 }
                 outcome.defender = reply.textOr("Defender", "");
                 outcome.defenderGrade = reply.integerOr("DefenderGrade", 0);
                 outcome.defenderBlood = reply.amountOr("DefenderBlood", 0);
                 const std::vector<JsonReader> left = reply.elementsOr("FightResult");
                 // The own side comes first, the defender second. `[120]` alone gives 120 and 0.
                 const auto leftAt = [&left](std::size_t index) -> Amount {
                     return index < left.size() && left[index].isNumber() ? left[index].amount() : 0;
                 };
                 outcome.ownTroopsLeft = leftAt(0);
                 outcome.defenderTroopsLeft = leftAt(1);
                 outcome.isWin = reply.integerOr("IsWin", 0) == 1;
                 read.awards = readAwardData(game, reply.find("GameObject"));
                 return read;
             },
             [&game](Read read) {
                 // The awards enter the game here, before `then` sees the outcome, so the caller
                 // finds them already applied.
                 read.outcome.awards = saveAwardData(game, read.awards);
                 return read.outcome;
             },
             std::move(then)));
}

}  // namespace palace::activity
