/*
 * Keeps the day's task list: counts what the player does, shows the progress and pays out chests
 * for the score reached. Progress is gathered by hooks that run after other commands, so the
 * features behind those commands need not know of it. Listing and claiming both start from the
 * same snapshot made by today(), so they judge by the same lines. A new day clears the counts and
 * the claimed chests together.
 */
#include "rules/liveness.h"

#include <algorithm>
#include <array>

#include "realm/features/features.h"
#include "realm/game/grants.h"

namespace palace::realm {
namespace {

/// A line of the day's liveness tasks, and the commands that count toward it.
struct LivenessLine {
    int id;
    const char* label;
    int target;
    int points;
    std::vector<const char*> deeds;
};

const std::array<LivenessLine, 9> lines{{
    {1, "徵收賦稅", 5, 2, {"2003"}},
    {2, "臨幸佳麗", 2, 5, {"4006"}},
    {3, "征戰沙場", 5, 2, {"7007"}},
    {4, "揚帆出海", 3, 5, {"9010"}},
    {5, "培養名臣", 5, 2, {"3013"}},
    {6, "共赴國宴", 1, 10, {"17002"}},
    {7, "強化裝備", 5, 2, {"5002", "5018"}},
    {8, "陪伴皇嗣", 3, 5, {"6004"}},
    {9, "謀略對決", 3, 5, {"16002"}},
}};

const std::array<LivenessChest, 4> chests{{
    {.id = 1, .scoreNeeded = 10, .silver = 5'000, .gold = 10},
    {.id = 2, .scoreNeeded = 30, .silver = 10'000, .gold = 20},
    {.id = 3, .scoreNeeded = 50, .silver = 20'000, .gold = 30},
    {.id = 4, .scoreNeeded = 80, .silver = 40'000, .gold = 50},
}};

struct LivenessRecord {
    static constexpr auto storedAs = "liveness";
    // A line not worked on yet has no entry, which is read as 0.
    std::map<int, int> done;  ///< by line, today
    std::vector<int> got;     ///< the chests claimed today
};
REALM_STORED(LivenessRecord, done, got)

/// A line is offered once the realm serves a command that counts toward it.
bool isOffered(const Registry& registry, const LivenessLine& line) {
    // Being listed in the registry is not enough; the entry must also have a handler. One served
    // command suffices for a line with several.
    return std::ranges::any_of(line.deeds, [&](const char* deed) {
        const auto command = registry.commands.find(deed);
        return command != registry.commands.end() && command->second.handler;
    });
}

/// Today's lines and chests, as the client is told them.
DailyTasks today(Context& context, const Registry& registry) {
    const LivenessRecord& record = context.record<LivenessRecord>();
    DailyTasks tasks{.award = {chests.begin(), chests.end()}, .got = record.got};
    // A line and its status are pushed in the same pass, since the client matches the two lists by
    // position. Skipping a line in only one of them would shift all later counts.
    for (const LivenessLine& line : lines) {
        if (!isOffered(registry, line)) continue;
        tasks.task.push_back({line.label, line.target, line.points});
        const auto done = record.done.find(line.id);
        tasks.livenessStatus.push_back(done == record.done.end() ? 0 : done->second);
    }
    return tasks;
}

void loadLiveness(Context& context, const Registry& registry) {
    const DailyTasks tasks = today(context, registry);
    Json task = Json::list();
    for (const LivenessTask& line : tasks.task) task.push(Json::list({line.label, line.target, line.points}));
    Json award = Json::list();
    for (const LivenessChest& chest : tasks.award) {
        award.push(Json::list({chest.id, chest.scoreNeeded, chest.silver, chest.gold}));
    }
    context.reply.set("Task", task)
        .set("LivenessStatus", Json::listOf(tasks.livenessStatus))
        .set("Award", award)
        .set("Got", Json::listOf(tasks.got));
}

void claimChest(Context& context, const Registry& registry) {
    const DailyTasks tasks = today(context, registry);
    const LivenessChest* chest = findChest(tasks, context.request.integer("LivenessID"));
    require(chest != nullptr);
    const ChestState state = chestState(tasks, *chest);
    require(state != ChestState::Claimed, "寶箱已經領取");
    require(state == ChestState::Claimable, "積分不足");
    // The snapshot holds a copy of the claimed list, so the claim is written to the stored record.
    // That entry is what makes a second claim today fail.
    context.record<LivenessRecord>().got.push_back(chest->id);
    grantSilver(context, chest->silver);
    grantGold(context, chest->gold);
    // Read after the grants, so the current sums include the chest, while the added ones give its
    // share: chest 1 adds 5000 silver and 10 gold.
    context.reply.set("CurSilver", context.player.king.silver)
        .set("CurGold", context.player.cost.gold)
        .set("AddSilver", chest->silver)
        .set("AddGold", chest->gold);
}

void countDeeds(Registry& registry) {
    for (const LivenessLine& line : lines) {
        for (const char* deed : line.deeds) {
            // The hook outlives this loop, so it keeps its own copies of id and target.
            registry.after(deed, [id = line.id, target = line.target](Context& context) {
                int& done = context.record<LivenessRecord>().done[id];
                done = std::min(done + 1, target);
            });
        }
    }
    registry.onNewDay.add([](Context& context) { context.record<LivenessRecord>() = {}; });
}

}  // namespace

void addLiveness(Registry& registry) {
    // The handlers hold the registry by reference, so it must outlive them. In return they see
    // commands registered after this call, and the order in which features are added does not
    // decide which lines are offered.
    registry.command("22001", [&registry](Context& context) { loadLiveness(context, registry); });
    registry.command("22002", [&registry](Context& context) { claimChest(context, registry); });
    countDeeds(registry);
}

}  // namespace palace::realm
