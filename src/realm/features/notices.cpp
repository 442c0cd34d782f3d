/*
 * Keeps a short list of notices that players post for the whole world, and hands each role the
 * ones it has not had yet. Posting checks the text, numbers the notice and drops the oldest beyond
 * the limit; fetching compares those numbers with a mark kept for the role and moves the mark on.
 * The rising numbers tie the two together, so the list must stay in the order of posting. A
 * separate command announces two standing activities with the bounds of the current month.
 */
#include <deque>

#include "base/utf8.h"
#include "realm/features/features.h"
#include "realm/game/context.h"
#include "realm/services/game_fonts.h"
#include "rules/role_names.h"

namespace palace::realm {
namespace {

constexpr std::size_t keptNotices = 10;
constexpr std::size_t maxSegments = 8;
constexpr std::size_t maxSegmentLength = 60;
// An hour in seconds; a notice exactly that old is still delivered.
constexpr Seconds noticeLifetime = 60 * 60;

// Rows of `activityNoticeDetail`.
constexpr int signInNotice = 5;
constexpr int launchNotice = 7;

struct Segment {
    std::string text;
    int r = 0;
    int g = 0;
    int b = 0;
};
REALM_STORED(Segment, text, r, g, b)

struct Notice {
    // Counted from 1, so a role's mark of 0 means that it has read none.
    std::int64_t number = 0;
    Seconds postedAt = 0;
    std::vector<Segment> segments;
};
REALM_STORED(Notice, number, postedAt, segments)

struct WorldNotices {
    static constexpr auto storedAs = "notices";
    std::deque<Notice> latest;
};
REALM_STORED(WorldNotices, latest)

struct NoticesRead {
    static constexpr auto storedAs = "noticesRead";
    std::int64_t upTo = 0;
};
REALM_STORED(NoticesRead, upTo)

Segment readSegment(const JsonReader& row) {
    // A colour value out of range is pulled in and not refused: 300 becomes 255 and -5 becomes 0.
    const auto channel = [&](std::size_t position) { return std::clamp(row.at(position).integer(), 0, 255); };
    const std::string text = row.at(0).text();
    // Every other player's client draws it: it may hold what a role name may.
    require(isReadableName(text, gameFontsDraw), "公告含有不可用的字符");
    // The test above saw the whole text, so an unusable character beyond the cut still refuses the
    // notice.
    return {utf8::prefix(text, maxSegmentLength), channel(1), channel(2), channel(3)};
}

Json segmentRow(const Segment& segment) {
    // The same order as `readSegment` takes: the text, then the three colours.
    return Json::list({segment.text, segment.r, segment.g, segment.b});
}

void postNotice(Context& context) {
    std::vector<Segment> segments = context.request.json("Notice").map(readSegment);
    require(!segments.empty() && segments.size() <= maxSegments);

    auto& latest = context.world.record<WorldNotices>().latest;
    // The number follows the newest notice kept. The oldest is dropped only after this, so the
    // list never runs empty and numbering does not start again: after 14 comes 15, and with eleven
    // held, 5 goes.
    latest.push_back({latest.empty() ? 1 : latest.back().number + 1, context.now, std::move(segments)});
    if (latest.size() > keptNotices) latest.pop_front();
}

/// Each role is told each notice once.
void fetchNotices(Context& context) {
    // A reference into the role's record, so moving the mark below changes the record itself.
    std::int64_t& readUpTo = context.record<NoticesRead>().upTo;
    Json fresh = Json::list();
    for (const Notice& notice : context.world.record<WorldNotices>().latest) {
        if (notice.number <= readUpTo || context.now - notice.postedAt > noticeLifetime) continue;
        fresh.push(Json::listOf(notice.segments, segmentRow));
        // The list runs from old to new, so the mark ends at the highest number delivered.
        readUpTo = notice.number;
    }
    context.reply.set("NoticeList", fresh);
}

/// The standing announcements run for the current month.
void listActivities(Context& context) {
    const DateTime today = context.today();
    const std::string start = formatDateTime({today.year, today.month, 1});
    // The last second of the month: in a February of 28 days, the 28th at 23:59:59.
    const std::string end = formatDateTime({today.year, today.month, daysInMonth(today.year, today.month), 23, 59, 59});

    Json activities = Json::list();
    for (const int type : {launchNotice, signInNotice}) activities.push(Json::list({type, start, end}));
    context.reply.set("AllActivity", activities);
}

}  // namespace

void addNotices(Registry& registry) {
    registry.command("14001", postNotice);
    registry.command("14002", fetchNotices);
    registry.command("14003", listActivities);
}

}  // namespace palace::realm
