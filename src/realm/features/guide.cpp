#include "realm/features/guide.h"

#include <array>
#include <set>

#include "realm/features/features.h"

namespace palace::realm {
namespace {

struct Chapter {
    int number = 0;
    const char* closingCommand = "";
    /// A spotlight cannot be dismissed, so a chapter is played only when every screen on its way exists.
    bool isPlayed = false;
};

constexpr std::array chapters{
    Chapter{.number = 1, .closingCommand = "4015", .isPlayed = false},

    Chapter{.number = 2, .closingCommand = "8005", .isPlayed = false},

    Chapter{.number = 3, .closingCommand = "3003", .isPlayed = false},
    Chapter{.number = 4, .closingCommand = "3002", .isPlayed = false},

    Chapter{.number = 5, .closingCommand = "7007", .isPlayed = false},

    Chapter{.number = 6, .closingCommand = "3008", .isPlayed = false},

    Chapter{.number = 7, .closingCommand = "31005", .isPlayed = false},
};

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

void skipGuideChapters(Context& context, const Registry& registry, bool skipsAll) {
    for (const Chapter& chapter : chapters) {
        if (chapter.isPlayed && !skipsAll) continue;
        const auto gifts = registry.onSkippedChapter.find(chapter.number);
        if (gifts != registry.onSkippedChapter.end()) gifts->second.run(context);
        context.record<GuideRecord>().finished.insert(chapter.number);
    }
}

void addGuide(Registry& registry) {
    registry.onLogin.add(describeGuide);
    for (const Chapter& chapter : chapters) registry.after(chapter.closingCommand, storeReportedGuide);
}

}  // namespace palace::realm
