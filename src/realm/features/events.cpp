#include "realm/features/features.h"
#include "realm/game/context.h"

namespace palace::realm {
namespace {

/// The events that run here: the banquet, strategy duels, limited goods, cumulative recharge, envoy visits, the
/// consumer rebate, invitations and the item exchange.
void listOpenEvents(Context& context) {
    context.reply.set("OpenActivity", Json::list({1, 2, 3, 4, 5, 6, 7, 9}));
}

}  // namespace

/// The events that this realm runs, and the expedition, which it does not. The recharge rebate and the limited offers
/// are the promotions' (promotions.cpp).
void addEvents(Registry& registry) {
    registry.command("20003", listOpenEvents);
    registry.onLogin.add([](Context& context) { context.reply.set("HasExpedtion", 0); });
}

}  // namespace palace::realm
