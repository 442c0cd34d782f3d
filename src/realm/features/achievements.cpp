/*
 * Counts the days a role plays, reports how far each achievement has come, and pays out a stage
 * when it is claimed. The new-day hook writes counters, the login hook reads counters and stage
 * marks into the reply, and the command turns the first claimable stage into awards.
 */
#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "rules/achievement.h"

namespace palace::realm {
namespace {

constexpr Counter daysPlayed = Counter::FirstServerKept;
constexpr Counter daysInARow = Counter::SecondServerKept;
constexpr Seconds secondsPerDay = 24 * 60 * 60;

struct AttendanceRecord {
    static constexpr auto storedAs = "attendance";
    Seconds lastDay = 0;
    int streak = 0;
};
REALM_STORED(AttendanceRecord, lastDay, streak)

void countAttendance(Context& context) {
    // Numbered on a calendar without summer time, where all days are equally long.
    const Seconds today = Calendar::fixed().toSeconds(context.today()) / secondsPerDay;
    AttendanceRecord& record = context.record<AttendanceRecord>();
    // The right side is worked out from the old record before it is overwritten. With lastDay 100
    // and a streak of 4, day 101 gives 5, while day 103 gives 1. A second call on the same day
    // would also give 1, so this must run once a day.
    record = {.lastDay = today, .streak = record.lastDay + 1 == today ? record.streak + 1 : 1};
    raiseCounter(context, daysPlayed);
    reachCounter(context, daysInARow, record.streak);
}

void describeAchievements(Context& context) {
    Json info = Json::record();
    for (const AchievementRow& row : context.tables.achieve1) {
        const std::vector<StageMark>* held = findIn(context.player.achieve1, row.index);
        // A role with no marks for the row has a null `held`, which counts as 0 stages.
        const auto stages = [held](StageMark mark) { return held ? std::ranges::count(*held, mark) : 0; };
        const auto claimed = stages(StageMark::Claimed);
        // A row's index doubles as the number of the counter that measures it.
        const Amount value = context.player.counter(static_cast<Counter>(row.index));
        // The middle number is the stages reached, claimed or not: with 2 claimed and 1 claimable
        // the client gets 3 and then 2.
        info.set(std::to_string(row.index), Json::list({value, claimed + stages(StageMark::Claimable), claimed}));
    }
    context.reply.set("AchieveInfo", info);
}

/// The client gives the stage's awards from the same table, so the realm gives them too, and says nothing.
void claimAchievement(Context& context) {
    const int row = context.request.integer("TypeID");
    const AchievementRow& achievement = rowOf(context.tables.achieve1, row);
    const std::optional<int> stage = claimFirstStage(context.player, row);
    require(stage.has_value(), "沒有可領取的成就");
    const AchievementStage& claimed = achievement.text.at(*stage);
    for (const AchievementAward& award : claimed.awards) {
        switch (award.type) {
            case AchievementAwardType::Silver: grantSilver(context, award.value); break;
            case AchievementAwardType::Gold: grantGold(context, award.value); break;
            // For an item, award.value is the item's id and the amount comes from the stage's
            // count; for silver and gold the value is itself the amount.
            case AchievementAwardType::Item: grantItem(context, static_cast<int>(award.value), claimed.count); break;
        }
    }
}

}  // namespace

void addAchievements(Registry& registry) {
    registry.command("11001", claimAchievement);
    registry.onNewDay.add(countAttendance);
    registry.onLogin.add(describeAchievements);
}

}  // namespace palace::realm
