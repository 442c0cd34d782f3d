#include "realm/features/features.h"
#include "realm/game/context.h"

namespace palace::realm {
namespace {

/// A reply in which each of `keys` is an empty list.
Handler emptyLists(std::vector<const char*> keys) {
    return [keys = std::move(keys)](Context& context) {
        for (const char* key : keys) context.reply.set(key, Json::list());
    };
}

/// The events that run here: the banquet, strategy duels, limited goods, cumulative recharge, envoy visits, the
/// consumer rebate, invitations and the item exchange.
void listOpenEvents(Context& context) {
    context.reply.set("OpenActivity", Json::list({1, 2, 3, 4, 5, 6, 7, 9}));
}

}  // namespace

/// The timed events that this realm does not run say so to the screens that ask.
/// The recharge rebate and the limited offers are the promotions' (promotions.cpp).
void addEvents(Registry& registry) {
    registry.command("20003", listOpenEvents);
    registry.command("22001", emptyLists({"Task", "Award", "Got", "LivenessStatus"}));
    registry.onLogin.add([](Context& context) { context.reply.set("HasExpedtion", 0); });
}

}  // namespace palace::realm
