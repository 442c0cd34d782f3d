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

void loadBanquet(Context& context) {
    context.reply.set("LastTime", "2000-01-01 00:00:00").set("Banquet", Json::list());
}

}  // namespace

/// Of the timed events this realm runs only the recharge rebate (promotions.cpp); it sends no mail, and says so to the
/// screens that ask.
void addEvents(Registry& registry) {
    registry.command("20003", emptyLists({"OpenActivity"}));
    registry.command("17001", loadBanquet);
    registry.command("22001", emptyLists({"Task", "Award", "Got", "LivenessStatus"}));
    registry.command("13001", emptyLists({"GoldGift", "CardGift"}));
    registry.onLogin.add(
        [](Context& context) { context.reply.set("HasPresent", 0).set("HasEmail", 0).set("HasExpedtion", 0); });
}

}  // namespace palace::realm
