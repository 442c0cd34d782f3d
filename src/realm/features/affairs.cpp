#include "realm/features/features.h"
#include "realm/game/context.h"

namespace palace::realm {
namespace {

constexpr int dailyDispatches = 10;

void loadAffairs(Context& context) {
    const auto queueRow = [&](const AffairQueue& queue) {
        return Json::list({queue.affairId, wireKey(queue.minister), context.timeText(queue.startTime)});
    };
    const GovernmentAffairs& affairs = context.player.zhengwu;
    context.reply.set("Times", affairs.times)
        .set("MaxTimes", affairs.maxTimes)
        .set("Government", Json::listOf(affairs.government, queueRow));
}

void openFirstQueues(Context& context) {
    for (const int affairId : {1, 2}) {
        context.player.zhengwu.government.push_back({.affairId = affairId, .startTime = context.now});
    }
}

void renewDispatches(Context& context) {
    context.player.zhengwu.times = context.player.zhengwu.maxTimes = dailyDispatches;
}

}  // namespace

void addAffairs(Registry& registry) {
    registry.command("15001", loadAffairs);
    registry.onNewRole.add(openFirstQueues);
    registry.onNewDay.add(renewDispatches);
}

}  // namespace palace::realm
