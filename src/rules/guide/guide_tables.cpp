/*
 * Reads the guide's chapters and their steps from JSON, refusing a file whose step counts differ
 * from those expected here.
 */
#include "rules/guide/guide_tables.h"

#include <array>

#include "base/json_reader.h"

namespace palace {

namespace {

// The number of entries also sets how many chapters are read, so a change to the guide's data must
// be matched here.
constexpr std::array stepsByChapter{9, 6, 5, 5, 5, 6, 4};
constexpr int speakers = 3;

GuideStepRow readStep(const JsonReader& row) {
    GuideStepRow step{.w = row.number("w"),
                      .h = row.number("h"),
                      .x = row.number("x"),
                      .y = row.number("y"),
                      .arrowX = row.number("arrowX"),
                      .arrowY = row.number("arrowY"),
                      .arrowRotation = row.number("arrowRotation"),
                      .alertX = row.number("alertX"),
                      .alertY = row.number("alertY"),
                      .visibleFlag = row.boolean("visibleFlag"),
                      .describeText = row["describeText"].at(0).text(),
                      .isLeft = row.booleanOr("isLeft", false),
                      .personIndex = row.integerOr("personIndex", 1)};
    // An absent speaker has already become 1 and passes, so the field exists whenever this failure
    // is reported on it.
    if (step.personIndex < 1 || step.personIndex > speakers) row["personIndex"].fail("there is no such speaker");
    return step;
}

}  // namespace

GuideTables readGuideTables(const JsonReader& file) {
    std::vector<Table<GuideStepRow>> chapters;
    for (const int steps : stepsByChapter) {
        // The size before the append is the index of the chapter to read: 0 at first, then one
        // more each round.
        const JsonReader chapter = file["helpSetting"].at(chapters.size());
        if (chapters.emplace_back(chapter.map(readStep)).size() != steps) {
            chapter.fail("expected " + std::to_string(steps) + " steps");
        }
    }
    return {std::move(chapters)};
}

}  // namespace palace
