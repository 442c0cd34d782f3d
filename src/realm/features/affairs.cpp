/*
 * Runs the government affairs: a queue holds one task, a minister is sent to it, and after its
 * time has passed it pays exploit and takes a new task. A queue without a minister is idle, and
 * dispatch, hasten and collect tell the phases apart by that field and by startTime. The list of
 * queues grows only through openFirstQueues and buyQueue; the other commands change a queue in
 * place.
 */
#include "rules/hanlin/affairs.h"

#include <algorithm>

#include "realm/features/features.h"
#include "realm/features/mall.h"
#include "realm/game/context.h"
#include "realm/game/payment.h"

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

// Returns a reference into the role's own list, so that callers change the stored queue. Nothing
// may be appended to the list while it is in use.
AffairQueue& namedQueue(Context& context) {
    auto& queues = context.player.zhengwu.government;
    return queues[context.request.index("QueueID", queues.size())];
}

/// The client draws the task.
AffairQueue idleQueue(const Context& context) {
    const int affairId = context.request.integer("TaskID");
    require(std::ranges::count(openAffairs(context.tables, context.player.king.level), affairId) == 1, "沒有這項政務");
    // The minister is left unset, which marks the queue as idle.
    return {.affairId = affairId, .startTime = context.now};
}

void buyQueue(Context& context) {
    auto& queues = context.player.zhengwu.government;
    const QueueOffer offer = nextQueueOffer(context.tables, context.player);
    require(std::ssize(queues) < mostAffairQueues, "政務數量已達上限");
    require(context.player.king.level >= offer.kingLevel, "皇帝等級不足");
    payGold(context, offer.gold);
    queues.push_back(idleQueue(context));
}

void dispatch(Context& context) {
    GovernmentAffairs& affairs = context.player.zhengwu;
    const auto key = context.request.key<MinisterKey>("MinisterID");
    AffairQueue& queue = namedQueue(context);
    require(context.player.userMinister.contains(key), "沒有這位名臣");
    require(!queue.minister, "這項政務正在辦理");
    // Compares the minister with those of all queues, since he can serve in one at a time. Idle
    // queues hold no key and so never match.
    require(std::ranges::count(affairs.government, LineupSlot{key}, &AffairQueue::minister) == 0,
            "這位名臣正在辦理政務");
    // The allowance and the silver are taken only after the checks above have passed.
    useAllowance(affairs.times, "今日委派次數已用完");
    paySilver(context, affairOf(context.tables, queue).monery);
    queue.minister = key;
    queue.startTime = context.now;
}

void hasten(Context& context) {
    AffairQueue& queue = namedQueue(context);
    require(queue.minister.has_value(), "這項政務尚未委派");
    const Amount gold =
        affairFinishPrice(affairTimeLeft(context.tables, queue, context.now), itemPrice(item::affairsSpeedUp));
    const PaidWith paid = payAsOffered(context, {.item = item::affairsSpeedUp, .gold = gold});
    // Time is saved by moving the start back. The item takes off a fixed span, while gold takes
    // off the whole duration: a task of 3600 seconds begun 600 ago then counts as begun 4200 ago,
    // and is done.
    queue.startTime -= paid == PaidWith::Item ? affairSpeedUp : affairOf(context.tables, queue).time1;
}

void collect(Context& context) {
    // The client's clock may stand a second ahead of the realm's.
    constexpr Seconds tolerance = 2;
    AffairQueue& queue = namedQueue(context);
    // The status is judged 2 seconds ahead, so a task with 1 second left by the realm's clock can
    // already be collected.
    require(affairStatus(context.tables, queue, context.now + tolerance) == AffairStatus::Done, "這項政務尚未辦妥");
    Minister& minister = owned(context.player.userMinister, *queue.minister);
    const Amount exploit = affairExploit(context.tables, affairOf(context.tables, queue), minister);
    context.player.king.exploit += exploit;
    // The same amount goes to the king's balance and to the minister's own tally.
    minister.exploitCount += exploit;
    // This comes last because the exploit is worked out from the old task. Overwriting the queue
    // also releases the minister for another dispatch.
    queue = idleQueue(context);
}

void openFirstQueues(Context& context) {
    for (const int affairId : {1, 2}) {
        context.player.zhengwu.government.push_back({.affairId = affairId, .startTime = context.now});
    }
}

void renewDispatches(Context& context) {
    // Both numbers are set afresh, so dispatches left from the day before are not carried over.
    context.player.zhengwu.times = context.player.zhengwu.maxTimes = dailyDispatches;
}

}  // namespace

void addAffairs(Registry& registry) {
    registry.command("15001", loadAffairs);
    registry.command("15002", buyQueue);
    registry.command("15003", dispatch);
    registry.command("15004", hasten);
    registry.command("15005", collect);
    registry.onNewRole.add(openFirstQueues);
    registry.onNewDay.add(renewDispatches);
}

}  // namespace palace::realm
