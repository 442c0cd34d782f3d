/*
 * Restores a role's stamina over time, sells refills and reports the current amount with the wait
 * for the next point. The catch-up hook does the regeneration; the report and the purchase use the
 * amount as they find it. The stored start time drives both the regeneration and the reported
 * wait.
 */
#include "realm/features/stamina.h"

#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/payment.h"

namespace palace::realm {
namespace {

void regenerateStamina(Context& context) {
    PlayerState& player = context.player;
    context.regenerate(player.king.stamina, context.kingRow().energyMax, player.kingTiliTime,
                       context.tables.tiliCoolingTime);
}

void synchronise(Context& context) {
    context.reply.set("SystemTime", context.timeText(context.now))
        .set("KingTiLi", context.player.king.stamina)
        .set("KingTiLiTime", secondsToNextStamina(context));
}

void buyStamina(Context& context) {
    PlayerState& player = context.player;
    useAllowance(player.buyTiliCount, "今日補充體力的次數已用完");
    // Taken after useAllowance has run, so the price row follows the count which that call leaves.
    const int ordinal = context.vipRow().energyNum - player.buyTiliCount;
    payAsOffered(context, {.item = item::stamina, .gold = context.tables.tiliCost.atOrLast(ordinal)});
    // May pass energyMax; regenerate then adds nothing and moves the start time to now.
    player.king.stamina += context.tables.treasure.at(item::stamina).effect;
    raiseCounter(context, Counter::StaminaRefills);
}

}  // namespace

Seconds secondsToNextStamina(const Context& context) {
    return context.secondsLeft(context.player.kingTiliTime, context.tables.tiliCoolingTime);
}

void addStamina(Registry& registry) {
    registry.command("20002", synchronise);
    registry.command("7004", buyStamina);
    registry.onNewRole.add([](Context& context) { context.player.king.stamina = context.kingRow().energyMax; });
    registry.onCatchUp.add(regenerateStamina);
}

}  // namespace palace::realm
