#include <utility>

#include "realm/features/features.h"
#include "realm/features/guide.h"
#include "realm/features/recharge.h"
#include "realm/game/grants.h"
#include "rules/promotion/draws.h"
#include "rules/tasks/task_tables.h"

namespace palace::realm {
namespace {

constexpr std::string_view notReached = "尚未達成領取條件";

struct TaskRecord {
    static constexpr auto storedAs = "tasks";
    // By type.
    std::map<int, Amount> doneToday;
    std::map<int, int> dailyClaims;
    std::map<int, int> growthClaims;
    int questsClaimed = 0;
    bool isBoutUnreported = false;
};
REALM_STORED(TaskRecord, doneToday, dailyClaims, growthClaims, questsClaimed, isBoutUnreported)

/// A goal in stages. Stage n pays n times the rewards.
struct Ladder {
    std::vector<Amount> targets;
    std::vector<AwardCard> rewards;
};

struct DailyTask {
    Ladder ladder;
    std::vector<const char*> commands;  ///< each success counts once
};

struct GrowthGift {
    Ladder ladder;
    Amount (*progress)(const PlayerState&);
};

struct Quest {
    QuestKind kind;
    int goal;
    Amount etiquette;
};

AwardCard experience(Amount count) {
    return {AwardType::KingExperience, 0, count};
}
AwardCard gold(Amount count) {
    return {AwardType::Gold, 0, count};
}
AwardCard silver(Amount count) {
    return {AwardType::Silver, 0, count};
}
AwardCard items(int id, Amount count) {
    return {AwardType::Item, id, count};
}

constexpr int topDrawTask = 14;
constexpr int arenaTask = 16;

const std::map<int, DailyTask> dailyTasks{
    {3, {{{1, 3, 5}, {experience(10), silver(2000)}}, {"8005"}}},
    {4, {{{1, 5}, {experience(10), items(item::foster, 2)}}, {"3013"}}},
    {6, {{{1, 3}, {experience(10), items(item::voyageSpeedUp, 1)}}, {"9010"}}},
    {7, {{{3, 10}, {experience(20), gold(10)}}, {"7007"}}},
    {9, {{{1, 5}, {experience(10), silver(3000)}}, {"5002", "5018"}}},
    {12, {{{1, 5}, {experience(10), gold(5)}}, {"2003"}}},
    {topDrawTask, {{{1}, {experience(30), gold(20)}}, {}}},
    {15, {{{1}, {experience(15), items(item::levyToken, 1)}}, {"2004"}}},
    {arenaTask, {{{1, 3}, {experience(15), gold(10)}}, {}}},
};

const std::map<int, GrowthGift> growthGifts{
    {1,
     {{{5, 10, 20, 30, 40, 50, 60}, {gold(50), items(item::stamina, 1)}},
      [](const PlayerState& player) -> Amount { return player.king.level; }}},
    {2,
     {{{3, 6, 10, 20, 30}, {gold(30), items(item::ministerPill, 2)}},
      [](const PlayerState& player) -> Amount { return player.userMinisterCount(); }}},
    {3,
     {{{2, 5, 10, 20}, {gold(30), items(item::consortGift, 2)}},
      [](const PlayerState& player) -> Amount { return player.userbeautyCount(); }}},
    {4,
     {{{10, 50, 200, 500}, {silver(10'000), items(item::levyToken, 2)}},
      [](const PlayerState& player) { return player.counter(Counter::Levies); }}},
};

using enum QuestKind;
constexpr std::array quests{
    Quest{ConsortTitle, 3, 100}, Quest{KingLevel, 5, 100},    Quest{ConsortTitle, 4, 0},  Quest{OfficeGrade, 2, 200},
    Quest{KingLevel, 10, 400},   Quest{ConsortTitle, 5, 0},   Quest{OfficeGrade, 3, 600}, Quest{KingLevel, 20, 900},
    Quest{ConsortTitle, 6, 0},   Quest{OfficeGrade, 5, 1500}, Quest{KingLevel, 30, 2000}, Quest{ConsortTitle, 7, 0},
    Quest{OfficeGrade, 7, 3000}, Quest{KingLevel, 45, 4000},  Quest{ConsortTitle, 8, 0},  Quest{OfficeGrade, 9, 7000},
    Quest{KingLevel, 60, 8000},  Quest{ConsortTitle, 9, 0},
};

/// Where a role stands on one ladder.
struct Standing {
    int type;
    const Ladder& ladder;
    int& claims;
    Amount progress;

    [[nodiscard]] bool isOver() const { return claims >= std::ssize(ladder.targets); }
    [[nodiscard]] int stage() const { return claims + 1; }
    [[nodiscard]] Amount target() const { return ladder.targets.at(static_cast<std::size_t>(claims)); }

    [[nodiscard]] std::vector<AwardCard> rewards() const {
        std::vector<AwardCard> cards = ladder.rewards;
        for (AwardCard& card : cards) card.count *= stage();
        return cards;
    }

    [[nodiscard]] Json row() const {
        if (isOver()) return Json::list();
        return Json::list({type, stage(), progress, target(), Json::listOf(rewards(), displayRow)});
    }
};

Standing dailyStanding(Context& context, int type) {
    auto& record = context.record<TaskRecord>();
    return {type, owned(dailyTasks, type).ladder, record.dailyClaims[type], record.doneToday[type]};
}

Standing growthStanding(Context& context, int type) {
    const GrowthGift& gift = owned(growthGifts, type);
    return {type, gift.ladder, context.record<TaskRecord>().growthClaims[type], gift.progress(context.player)};
}

Json openRows(Context& context, const auto& ladders, Standing (*standingOf)(Context&, int)) {
    Json rows = Json::list();
    for (const auto& entry : ladders) {
        if (const Standing standing = standingOf(context, entry.first); !standing.isOver()) rows.push(standing.row());
    }
    return rows;
}

void claimStage(Context& context, Standing (*standingOf)(Context&, int)) {
    const int type = context.request.integer("Type");
    const Standing standing = standingOf(context, type);
    require(!standing.isOver() && context.request.integer("Level") == standing.stage(), "獎勵已經領取");
    require(standing.progress >= standing.target(), notReached);
    for (const AwardCard& reward : standing.rewards()) grant(context, reward);
    ++standing.claims;
    context.reply.set("Next", standingOf(context, type).row());
}

Beauty& heroine(Context& context) {
    return context.player.userBeauty.at(context.player.mainBeautyId.value());
}

int highestGrade(const Context& context) {
    int grade = 0;
    for (const auto& [key, minister] : context.player.userMinister) {
        if (const OfficeRow* office = context.tables.ministerOfficer.find(minister.position)) {
            grade = std::max(grade, office->level);
        }
    }
    return grade;
}

bool isReached(Context& context, const Quest& quest) {
    // The guide's last chapter ends with a claim, so it must be able to make one.
    if (!isChapterFinished(context, 7)) return true;
    if (quest.kind == KingLevel) return context.player.king.level >= quest.goal;
    return (quest.kind == ConsortTitle ? heroine(context).titleId : highestGrade(context)) >= quest.goal;
}

const Quest* currentQuest(Context& context) {
    const auto claimed = static_cast<std::size_t>(context.record<TaskRecord>().questsClaimed);
    return claimed < quests.size() ? &quests.at(claimed) : nullptr;
}

std::vector<AwardCard> questRewards(Context& context) {
    const int number = context.record<TaskRecord>().questsClaimed + 1;
    return {gold(40 + 10 * number), silver(5000 * number)};
}

Json questRow(Context& context) {
    const Quest* quest = currentQuest(context);
    if (!quest) return Json::list();
    return Json::list({context.record<TaskRecord>().questsClaimed + 1, static_cast<int>(quest->kind), quest->goal,
                       isReached(context, *quest) ? 1 : 0, quest->etiquette,
                       Json::listOf(questRewards(context), displayRow)});
}

void claimQuest(Context& context) {
    const Quest* quest = currentQuest(context);
    require(quest && isReached(context, *quest), notReached);
    for (const AwardCard& reward : questRewards(context)) grant(context, reward);
    heroine(context).etiquetteExp += quest->etiquette;
    ++context.record<TaskRecord>().questsClaimed;
    context.reply.set("Etiquette", quest->etiquette);
}

void loadTasks(Context& context) {
    context.reply.set("EveryDay", openRows(context, dailyTasks, dailyStanding))
        .set("GrowthGift", openRows(context, growthGifts, growthStanding))
        .set("MainQuest", questRow(context))
        .set("FirstPayGift", firstPayGiftRows());
}

/// A bout counts once, however often its result is sent again after a lost reply.
void trackArenaBouts(Registry& registry) {
    registry.after("24010", [](Context& context) { context.record<TaskRecord>().isBoutUnreported = true; });
    registry.after("24004", [](Context& context) {
        auto& record = context.record<TaskRecord>();
        if (std::exchange(record.isBoutUnreported, false)) ++record.doneToday[arenaTask];
    });
}

void trackDailyTasks(Registry& registry) {
    for (const auto& [type, task] : dailyTasks) {
        const auto count = [type = type](Context& context) { ++context.record<TaskRecord>().doneToday[type]; };
        for (const char* code : task.commands) registry.after(code, count);
    }
    registry.after("8005", [](Context& context) {
        if (context.request.integer("Type") != promotion::drawTypeBase + promotion::topTier) return;
        ++context.record<TaskRecord>().doneToday[topDrawTask];
    });
    registry.onNewDay.add([](Context& context) {
        context.record<TaskRecord>().doneToday.clear();
        context.record<TaskRecord>().dailyClaims.clear();
    });
}

}  // namespace

void addTasks(Registry& registry) {
    registry.command("31001", loadTasks);
    registry.command("31002", [](Context& context) { claimStage(context, dailyStanding); });
    registry.command("31004", [](Context& context) { claimStage(context, growthStanding); });
    registry.command("31005", claimQuest);
    // After the guide's own hook, so that the next quest is judged with the last chapter closed.
    registry.after("31005", [](Context& context) { context.reply.set("Next", questRow(context)); });
    trackDailyTasks(registry);
    trackArenaBouts(registry);
}

}  // namespace palace::realm
