/*
 * Sends the player's commands about government affairs and repeats their effects on the local
 * player state. Costs, rewards and the next task are worked out before the request goes out, and
 * the same values are sent and later applied, so the two sides agree. The replies carry nothing to
 * read: the local change is made by a mirror function, and the caller's `then` follows it.
 * Commands about an existing queue go through sendForQueue, while buying a queue uses send.
 */
#include "screens/hanlin/affairs/affair_actions.h"

#include "core/game.h"
#include "rules/hanlin/affairs.h"

namespace palace::hanlin {

namespace {

/// Keeps two draws within one second apart.
struct DrawCounter {
    Seconds value = 100;
};

// Picks one of the tasks open at the king's level, or nothing when there are none.
std::optional<int> drawAffair(Game& game) {
    const std::vector<int> candidates = openAffairs(game.gSetting, game.rt.data.king.level);
    if (candidates.empty()) return {};
    // The counter grows by 100 with each draw, so two draws in the same second get different
    // seeds: the first adds 200 to the clock, the second 300.
    game.platform.random().seed(
        static_cast<std::uint64_t>(game.platform.wallClock() + (game.state<DrawCounter>().value += 100)));
    return game.platform.random().pick(candidates);
}

AffairQueue& queueAt(Game& game, std::size_t queue) {
    return game.rt.data.zhengwu.government.at(queue);
}

/// None of these replies carries anything: `mirror` applies what was sent, and `then` is the view's.
void send(Game& game, std::string_view code, const Form& fields, std::function<void(PlayerState&)> mirror,
          std::function<void()> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, code, fields),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead, [&game, mirror = std::move(mirror)] { mirror(game.rt.data); }, std::move(then)),
    });
}

/// `send` for a command about one queue. The read step looks the queue up, so that the apply step cannot miss it.
void sendForQueue(Game& game, std::string_view code, const Form& fields, std::size_t queue,
                  std::function<void(PlayerState&, AffairQueue&)> mirror, std::function<void()> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, code, fields),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game, queue](const Reply&) { return &queueAt(game, queue); },
                              [&game, mirror = std::move(mirror)](AffairQueue* found) { mirror(game.rt.data, *found); },
                              std::move(then)),
    });
}

}  // namespace

// The price is read before sending, so the amount taken later is the amount sent. Queues count
// from 0 here and from 1 in the command, so index 0 goes out as 1.
void dispatchMinister(Game& game, std::size_t queue, MinisterKey minister, Then<> then) {
    const Amount silver = affairOf(game.gSetting, queueAt(game, queue)).monery;
    sendForQueue(
        game, "15003", {{"MinisterID", minister}, {"QueueID", queue + 1}, {"Silver", silver}}, queue,
        [&game, minister, silver](PlayerState& player, AffairQueue& affair) {
            affair.minister = minister;
            affair.startTime = game.serverNow();
            --player.zhengwu.times;
            player.king.silver -= silver;
        },
        then);
}

void hastenAffair(Game& game, std::size_t queue, Then<> then) {
    sendForQueue(
        game, "15004", {{"QueueID", queue + 1}, {"GoodsType", item::affairsSpeedUp}, {"GoodsNum", 1}}, queue,
        [](PlayerState& player, AffairQueue& affair) {
            // Time is taken off by moving the start back, so whatever is reckoned from startTime
            // follows without a separate field.
            affair.startTime -= affairSpeedUp;
            player.treasure.take(item::affairsSpeedUp, 1);
        },
        then);
}

// Shares its command with hastenAffair; the goods type marks a payment in gold, and the count
// carries the price. Moving the start back by the task's full length ends it however much time was
// left.
void finishAffair(Game& game, std::size_t queue, Amount gold, Then<> then) {
    const Seconds length = affairOf(game.gSetting, queueAt(game, queue)).time1;
    sendForQueue(
        game, "15004", {{"QueueID", queue + 1}, {"GoodsType", payWithGold}, {"GoodsNum", gold}}, queue,
        [gold, length](PlayerState& player, AffairQueue& affair) {
            affair.startTime -= length;
            player.cost.gold -= gold;
        },
        then);
}

void collectAffair(Game& game, std::size_t queue, Then<Amount> then) {
    // This is a copy, because the mirror overwrites the queue and still needs to know which
    // minister did the work.
    const AffairQueue done = queueAt(game, queue);
    const Minister* const worker = findIn(game.rt.data.userMinister, done.minister);
    const auto next = drawAffair(game);
    if (!next || !worker) return;

    const Amount exploit = affairExploit(game.gSetting, affairOf(game.gSetting, done), *worker);
    sendForQueue(
        game, "15005", {{"QueueID", queue + 1}, {"TaskID", *next}, {"Exploit", exploit}}, queue,
        [done, next, exploit](PlayerState& player, AffairQueue& affair) {
            // Replaces the whole entry, so the minister and the start time fall back to their
            // defaults and the queue takes up its new task.
            affair = {.affairId = *next};
            player.king.exploit += exploit;
            if (Minister* const minister = findIn(player.userMinister, done.minister))
                minister->exploitCount += exploit;
        },
        [exploit, then] { then(exploit); });
}

// The first task is drawn here and sent along, so the new queue starts out with a task and no
// minister.
void buyAffairQueue(Game& game, Then<> then) {
    const Amount gold = nextQueueOffer(game.gSetting, game.rt.data).gold;
    const auto task = drawAffair(game);
    if (!task) return;
    send(
        game, "15002", {{"TaskID", *task}, {"Gold", gold}},
        [task, gold](PlayerState& player) {
            player.zhengwu.government.push_back({.affairId = *task});
            player.cost.gold -= gold;
        },
        then);
}

}  // namespace palace::hanlin
