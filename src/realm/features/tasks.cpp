/*
 * Runs three kinds of goals: daily tasks, growth gifts and a chain of main quests. Hooks on other
 * commands tally daily deeds in the role's TaskRecord, while growth gifts and quests read their
 * progress from the player state when asked. Daily and growth ladders share Standing, through
 * which a claim checks the stage, grants its rewards and moves the claim count on. Quests are
 * claimed one after another by a single count and are tied to the guide's chapter 7. A new day
 * clears the daily tallies and claims, so stages left unclaimed are lost.
 */
#include <algorithm>
#include <utility>

#include "realm/features/features.h"
#include "realm/features/guide.h"
#include "realm/features/recharge.h"
#include "realm/game/grants.h"
#include "rules/campaign/campaign_tables.h"
#include "rules/promotion/draws.h"
#include "rules/tasks/task_tables.h"

namespace palace::realm {
namespace {

constexpr std::string_view notReached = "尚未達成領取條件";

// The claim maps hold the number of stages already claimed per type, so a count of 2 means that
// stage 3 is next.
struct TaskRecord {
    static constexpr auto storedAs = "tasks";
    // By type.
    std::map<int, Amount> doneToday;
    std::map<int, int> dailyClaims;
    std::map<int, int> growthClaims;
    // Also the index in quests of the quest now open, so reordering or inserting quests moves
    // roles to a different goal.
    int questsClaimed = 0;
    // Raised by command 24010 and lowered by the next 24004; two of the former in a row still
    // count as one bout.
    bool isBoutUnreported = false;
};
REALM_STORED(TaskRecord, doneToday, dailyClaims, growthClaims, questsClaimed, isBoutUnreported)

/// A goal in stages. Stage n pays n times the rewards.
struct Ladder {
    // Running totals, not amounts per stage: with {1, 3}, two more deeds after the first reach
    // stage 2.
    std::vector<Amount> targets;
    std::vector<AwardCard> rewards;
};

/// A command that does what a daily task asks, and when a success of it counts.
struct Deed {
    const char* command;
    bool (*counts)(Context&) = nullptr;  ///< nothing when every success counts
};

struct DailyTask {
    Ladder ladder;
    std::vector<Deed> deeds;
};

struct GrowthGift {
    Ladder ladder;
    // Reads a lasting figure of the player, so nothing has to be tallied and a new day resets
    // nothing here.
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

bool isEliteFight(Context& context) {
    return context.request.integer("FightType") == static_cast<int>(campaign::Mode::Elite);
}

bool isTopTierDraw(Context& context) {
    return context.request.integer("Type") == promotion::drawTypeBase + promotion::topTier;
}

/// A bout counts once, however often its result is sent again after a lost reply.
bool isNewBout(Context& context) {
    return std::exchange(context.record<TaskRecord>().isBoutUnreported, false);
}

// Keyed by the Type that requests send, which is also the key in TaskRecord. Task 1 pays 10
// experience and 1 gift at one deed, then 20 and 2 at three. An elite fight through 7007 advances
// both task 7 and task 8, and a top-tier draw both 3 and 14.
const std::map<int, DailyTask> dailyTasks{
    {1, {{{1, 3}, {experience(10), items(item::consortGift, 1)}}, {{"4005"}}}},
    {2, {{{1, 2}, {experience(10), silver(2000)}}, {{"4006"}}}},
    {3, {{{1, 3, 5}, {experience(10), silver(2000)}}, {{"8005"}, {"8002"}}}},
    {4, {{{1, 5}, {experience(10), items(item::foster, 2)}}, {{"3013"}}}},
    {5, {{{1, 3}, {experience(10), items(item::childSpeedUp, 1)}}, {{"6004"}}}},
    {6, {{{1, 3}, {experience(10), items(item::voyageSpeedUp, 1)}}, {{"9010"}}}},
    {7, {{{3, 10}, {experience(20), gold(10)}}, {{"7007"}}}},
    {8, {{{1, 3}, {experience(20), items(item::stamina, 1)}}, {{"7007", isEliteFight}}}},
    {9, {{{1, 5}, {experience(10), silver(3000)}}, {{"5002"}, {"5018"}}}},
    {10, {{{1}, {experience(15), gold(10)}}, {{"17002"}}}},
    {11, {{{1, 3}, {experience(15), items(item::warFlag, 1)}}, {{"16002"}}}},
    {12, {{{1, 5}, {experience(10), gold(5)}}, {{"2003"}}}},
    {13, {{{1}, {experience(10), silver(2000)}}, {{"10002"}}}},
    {14, {{{1}, {experience(30), gold(20)}}, {{"8005", isTopTierDraw}, {"8002", isTopTierDraw}}}},
    {15, {{{1}, {experience(15), items(item::levyToken, 1)}}, {{"2004"}}}},
    {16, {{{1, 3}, {experience(15), gold(10)}}, {{"24004", isNewBout}}}},
    {17, {{{1}, {experience(20), gold(20)}}, {{"6005"}}}},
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
    // Refers into the role's TaskRecord, so raising it records the claim and at once changes what
    // stage, target and rewards return.
    int& claims;
    Amount progress;

    [[nodiscard]] bool isOver() const { return claims >= std::ssize(ladder.targets); }
    [[nodiscard]] int stage() const { return claims + 1; }
    // Call this only while isOver is false; past the last stage at() throws.
    [[nodiscard]] Amount target() const { return ladder.targets.at(static_cast<std::size_t>(claims)); }

    [[nodiscard]] std::vector<AwardCard> rewards() const {
        std::vector<AwardCard> cards = ladder.rewards;
        // Scales a copy, as the ladder itself is shared by all roles.
        for (AwardCard& card : cards) card.count *= stage();
        return cards;
    }

    [[nodiscard]] Json row() const {
        // After the last claim on a ladder this empty row goes out as Next.
        if (isOver()) return Json::list();
        return Json::list({type, stage(), progress, target(), Json::listOf(rewards(), displayRow)});
    }
};

Standing dailyStanding(Context& context, int type) {
    auto& record = context.record<TaskRecord>();
    // An unknown type is refused by owned first; for a known one the map lookups create missing
    // entries at 0.
    return {type, owned(dailyTasks, type).ladder, record.dailyClaims[type], record.doneToday[type]};
}

Standing growthStanding(Context& context, int type) {
    const GrowthGift& gift = owned(growthGifts, type);
    return {type, gift.ladder, context.record<TaskRecord>().growthClaims[type], gift.progress(context.player)};
}

/// A task is offered once the realm serves a command that does it: what nobody can do is no task.
bool canBeDone(const Registry& registry, const DailyTask& task) {
    return std::ranges::any_of(task.deeds, [&](const Deed& deed) {
        const auto command = registry.commands.find(deed.command);
        // A command entry without a handler does not count.
        return command != registry.commands.end() && command->second.handler;
    });
}

Json openRows(Context& context, const auto& ladders, Standing (*standingOf)(Context&, int), auto isOffered) {
    Json rows = Json::list();
    for (const auto& [type, ladder] : ladders) {
        if (!isOffered(ladder)) continue;
        if (const Standing standing = standingOf(context, type); !standing.isOver()) rows.push(standing.row());
    }
    return rows;
}

void claimStage(Context& context, Standing (*standingOf)(Context&, int)) {
    const int type = context.request.integer("Type");
    const Standing standing = standingOf(context, type);
    // A claim sent twice fails here, because the first one moved the stage on.
    require(!standing.isOver() && context.request.integer("Level") == standing.stage(), "獎勵已經領取");
    require(standing.progress >= standing.target(), notReached);
    // Must come before the increment, since rewards multiplies by the current stage.
    for (const AwardCard& reward : standing.rewards()) grant(context, reward);
    ++standing.claims;
    context.reply.set("Next", standingOf(context, type).row());
}

Beauty& heroine(Context& context) {
    // mainBeautyId must be set and name a beauty of the role, or the lookup throws.
    return context.player.userBeauty.at(context.player.mainBeautyId.value());
}

int highestGrade(const Context& context) {
    int grade = 0;
    for (const auto& [key, minister] : context.player.userMinister) {
        // A position without an office row is skipped, so a role with no office holder has grade
        // 0.
        if (const OfficeRow* office = context.tables.ministerOfficer.find(minister.position)) {
            grade = std::max(grade, office->level);
        }
    }
    return grade;
}

/// The guide's last chapter, which ends with a claim of the main quest.
constexpr int questChapter = 7;

// While chapter 7 is open every quest passes, whatever its goal; claimQuest closes the chapter, so
// the next quest is judged by its goal.
bool isReached(Context& context, const Quest& quest) {
    // The guide must be able to make its claim.
    if (!isChapterFinished(context, questChapter)) return true;
    if (quest.kind == KingLevel) return context.player.king.level >= quest.goal;
    return (quest.kind == ConsortTitle ? heroine(context).titleId : highestGrade(context)) >= quest.goal;
}

// Null once all 18 quests are claimed, so callers test it before use.
const Quest* currentQuest(Context& context) {
    const auto claimed = static_cast<std::size_t>(context.record<TaskRecord>().questsClaimed);
    return claimed < quests.size() ? &quests.at(claimed) : nullptr;
}

std::vector<AwardCard> questRewards(Context& context) {
    // Quest 1 gives 50 gold and 5000 silver, quest 18 gives 220 and 90000.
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
    // Points into the constant array, so it stays valid after the count goes up.
    const Quest* quest = currentQuest(context);
    require(quest && isReached(context, *quest), notReached);
    // Else a client that never reports the chapter closed would claim every quest unearned.
    finishChapter(context, questChapter);
    // Granted before questsClaimed rises, as questRewards numbers the quest from it.
    for (const AwardCard& reward : questRewards(context)) grant(context, reward);
    heroine(context).etiquetteExp += quest->etiquette;
    ++context.record<TaskRecord>().questsClaimed;
    context.reply.set("Etiquette", quest->etiquette);
}

void loadTasks(Context& context, const Registry& registry) {
    const auto canBeDoneHere = [&registry](const DailyTask& task) { return canBeDone(registry, task); };
    context.reply.set("EveryDay", openRows(context, dailyTasks, dailyStanding, canBeDoneHere))
        .set("GrowthGift", openRows(context, growthGifts, growthStanding, [](const GrowthGift&) { return true; }))
        .set("MainQuest", questRow(context))
        .set("FirstPayGift", firstPayGiftRows());
}

void trackDailyTasks(Registry& registry) {
    for (const auto& [type, task] : dailyTasks) {
        for (const Deed& deed : task.deeds) {
            // Each hook keeps its own copy of the type and the filter. Several deeds of a task add
            // to one tally, so 8005 and 8002 together advance task 3.
            registry.after(deed.command, [type = type, counts = deed.counts](Context& context) {
                if (!counts || counts(context)) ++context.record<TaskRecord>().doneToday[type];
            });
        }
    }
    registry.after("24010", [](Context& context) { context.record<TaskRecord>().isBoutUnreported = true; });
    // Growth claims, the quest count and an unreported bout carry over to the new day.
    registry.onNewDay.add([](Context& context) {
        context.record<TaskRecord>().doneToday.clear();
        context.record<TaskRecord>().dailyClaims.clear();
    });
}

}  // namespace

void addTasks(Registry& registry) {
    // Holds the registry by reference, so it must outlive the handler; features added after this
    // one are still seen, as commands are looked up per request.
    registry.command("31001", [&registry](Context& context) { loadTasks(context, registry); });
    registry.command("31002", [](Context& context) { claimStage(context, dailyStanding); });
    registry.command("31004", [](Context& context) { claimStage(context, growthStanding); });
    registry.command("31005", claimQuest);
    // After the guide's own hook, so that the next quest is judged with the last chapter closed.
    registry.after("31005", [](Context& context) { context.reply.set("Next", questRow(context)); });
    trackDailyTasks(registry);
}

}  // namespace palace::realm
