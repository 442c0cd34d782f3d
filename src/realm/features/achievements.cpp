#include "realm/features/features.h"
#include "realm/game/counters.h"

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
    record = {.lastDay = today, .streak = record.lastDay + 1 == today ? record.streak + 1 : 1};
    raiseCounter(context, daysPlayed);
    reachCounter(context, daysInARow, record.streak);
}

void describeAchievements(Context& context) {
    Json info = Json::record();
    for (const AchievementRow& row : context.tables.achieve1) {
        const std::vector<StageMark>* held = findIn(context.player.achieve1, row.index);
        const auto stages = [held](StageMark mark) { return held ? std::ranges::count(*held, mark) : 0; };
        const auto claimed = stages(StageMark::Claimed);
        const Amount value = context.player.counter(static_cast<Counter>(row.index));
        info.set(std::to_string(row.index), Json::list({value, claimed + stages(StageMark::Claimable), claimed}));
    }
    context.reply.set("AchieveInfo", info);
}

}  // namespace

void addAchievements(Registry& registry) {
    registry.onNewDay.add(countAttendance);
    registry.onLogin.add(describeAchievements);
}

}  // namespace palace::realm
