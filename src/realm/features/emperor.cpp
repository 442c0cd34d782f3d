/*
 * Keeps the emperor's own state in context.player and reports it to the client. Hooks write that
 * state: one gives a new role its purse, one turns a role into a veteran, and one renews the daily
 * allowances. The login command runs the registry's login hooks, among them the one here that
 * copies the state into the reply. National strength travels the other way: the client sends its
 * figure, which is stored once it equals the realm's own count.
 */
#include "realm/features/features.h"
#include "realm/features/harbor.h"
#include "realm/features/stamina.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "rules/daily_reset.h"
#include "rules/strength.h"

namespace palace::realm {
namespace {

constexpr Amount startingSilver = 20'000;
constexpr Amount startingGold = 300;
constexpr int veteranLevel = 40;

// Assigns the balances instead of adding to them, so running it again would put the role back to
// its opening purse.
void enthrone(Context& context) {
    context.player.king.silver = startingSilver;
    context.player.cost.gold = startingGold;
    context.player.scienceLv = {0};
}

void startDay(Context& context) {
    renewDailyAllowances(context.tables, context.player);
    // Tops diplomacy up without ever cutting it: with a maximum of 10, a stock of 3 becomes 10,
    // while a stock of 14 stays at 14.
    int& diplomacy = context.player.king.diplomacy;
    diplomacy = std::max(diplomacy, maxDiplomacy(context));
}

void makeVeteran(Context& context) {
    King& king = context.player.king;
    grantKingExperience(context, context.tables.kingLv.at(veteranLevel).experience - context.kingRow().experience);
    // As if the levels had come from the campaign, whose battles count them.
    reachCounter(context, Counter::KingLevel, king.level);
    // Read after the experience has been granted, so that the row is the one for the level just
    // reached.
    king.stamina = context.kingRow().energyMax;
    king.silver = 50'000'000;
    king.exploit = 500'000;
    king.prosperity = 3'000;
    context.player.cost.gold = 50'000;
}

Json roleInfo(const Context& context) {
    const King& king = context.player.king;
    const Cost& cost = context.player.cost;
    return Json::record({
        {"RoleID", context.role.id},
        {"KingLv", king.level},
        {"KingExp", king.experience},
        {"KingTiLi", king.stamina},
        {"KingTiLiTime", secondsToNextStamina(context)},
        {"TiLiRestoreTimes", context.player.buyTiliCount},
        {"Silver", king.silver},
        {"Exploit", king.exploit},
        {"Gold", cost.gold},
        {"VipLv", cost.VIPlv},
        {"RechargeRMB", cost.rechargeRMB},
        {"BuyGoldCount", cost.buyGoldCount},
    });
}

// RankData carries the strength last accepted by reportStrength, not one worked out at login.
void describeEmperor(Context& context) {
    const PlayerState& player = context.player;
    context.reply.set("SystemTime", context.timeText(context.now))
        .set("RoleInfo", roleInfo(context))
        .set("Prosperity", player.king.prosperity)
        .set("Diplomacy", player.king.diplomacy)
        .set("MaxDiplomacy", maxDiplomacy(context))
        .set("RankData", Json::list({player.rank.nationalStrength, player.rank.reserved, player.rank.arenaPoints}))
        .set("FightBg", Json::list({1, 2, 3, 4, 5, 6}))
        .set("Science", Json::listOf(player.scienceLv));
}

/// The client works the strength out from the lineup, as the realm does from its own copy.
void reportStrength(Context& context) {
    const Amount power = context.request.amount("Power");
    // A figure that differs is refused before the assignment, so the stored strength stays as it
    // was.
    require(power == nationalStrengthCount(context.tables, context.player).value, "國力不符");
    context.player.rank.nationalStrength = power;
}

}  // namespace

void addEmperor(Registry& registry) {
    // The hooks are looked up when the command arrives, so those that other features add later run
    // too. The lambda holds a reference, so the registry must outlive its commands.
    registry.command("1004", [&registry](Context& context) { registry.onLogin.run(context); });
    registry.command("10003", reportStrength);
    registry.onNewRole.add(enthrone);
    registry.onVeteran.add(makeVeteran);
    registry.onNewDay.add(startDay);
    registry.onLogin.add(describeEmperor);
}

}  // namespace palace::realm
