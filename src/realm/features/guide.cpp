/*
 * Keeps the numbers of the guide chapters that a role has finished in a stored set, to which the
 * code here only adds. Login sends the state of every chapter to the client. After a chapter's
 * closing command the client's own report is merged in, while finishChapter and skipGuideChapters
 * write to the same set from the realm's side.
 */
#include "realm/features/guide.h"

#include <array>
#include <set>

#include "realm/features/features.h"

namespace palace::realm {
namespace {

struct Chapter {
    int number = 0;
    const char* closingCommand = "";
};

constexpr std::array<Chapter, 7> chapters{
    {{1, "4015"}, {2, "8005"}, {3, "3003"}, {4, "3002"}, {5, "7007"}, {6, "3008"}, {7, "31005"}}};

struct GuideRecord {
    static constexpr auto storedAs = "guide";
    std::set<int> finished;
};
REALM_STORED(GuideRecord, finished)

/// A finished chapter never opens again, whatever the client's copy says.
void storeReportedGuide(Context& context) {
    if (!context.request.has("Guide")) return;
    const JsonReader reported = context.request.json("Guide");
    for (const Chapter& chapter : chapters) {
        // A chapter missing from the report reads as 0, so a partial report adds what it names and
        // leaves the rest alone.
        if (reported.integerOr(std::to_string(chapter.number), 0) == 1) {
            context.record<GuideRecord>().finished.insert(chapter.number);
        }
    }
}

void describeGuide(Context& context) {
    Json guide = Json::record();
    for (const Chapter& chapter : chapters) {
        guide.set(std::to_string(chapter.number), isChapterFinished(context, chapter.number) ? 1 : 0);
    }
    context.reply.set("Guide", guide);
}

}  // namespace

bool isChapterFinished(Context& context, int chapter) {
    return context.record<GuideRecord>().finished.contains(chapter);
}

void finishChapter(Context& context, int chapter) {
    context.record<GuideRecord>().finished.insert(chapter);
}

void skipGuideChapters(Context& context, const Registry& registry) {
    for (const Chapter& chapter : chapters) {
        const auto gifts = registry.onSkippedChapter.find(chapter.number);
        // The gifts run without a look at the finished set, so a second call would give them
        // again.
        if (gifts != registry.onSkippedChapter.end()) gifts->second.run(context);
        context.record<GuideRecord>().finished.insert(chapter.number);
    }
}

void addGuide(Registry& registry) {
    registry.onLogin.add(describeGuide);
    // One handler follows all seven commands and reads the whole report, not just the chapter
    // whose command ran.
    for (const Chapter& chapter : chapters) registry.after(chapter.closingCommand, storeReportedGuide);
}

}  // namespace palace::realm
