/*
 * Keeps the marks of finished guide chapters where the guide mode wants them. `init` must come
 * first, since it sets the mode that `save` and `withGuide` go by. A closing command gets its mark
 * from `withGuide` before it is sent, and `closeChapter` records the mark locally once the command
 * has succeeded.
 */
#include "help/guide.h"

#include "base/json.h"
#include "base/log.h"
#include "core/game.h"
#include "platform/storage/folder.h"

namespace palace::help {

namespace {

constexpr const char* guideFile = "help.json";
constexpr const char* stepFile = "helpSetting.json";
constexpr int finished = 1;

GuideMarks uniformMarks(int firstChapter, int mark) {
    GuideMarks marks;
    for (int chapter = firstChapter; chapter <= chapterCount; ++chapter) marks[chapter] = mark;
    return marks;
}

Json toJson(const GuideMarks& marks) {
    Json record = Json::record();
    for (const auto& [chapter, mark] : marks) record.set(std::to_string(chapter), mark);
    return record;
}

std::optional<GuideMarks> readSavedMarks(const Folder& documents) try {
    const auto text = documents.read(guideFile);
    if (!text) return {};
    const auto saved = JsonReader::parse(*text, guideFile);
    // Starting from chapters 0 to 7 at mark 0 fixes the set of keys: a chapter that the file lacks
    // reads as 0, and unknown keys are ignored.
    GuideMarks marks = uniformMarks(0, 0);
    for (auto& [chapter, mark] : marks) mark = saved.integerOr(std::to_string(chapter), 0);
    return marks;
} catch (const JsonError& error) {
    logWarning("{}", error.what());
    return {};
}

}  // namespace

void init(Game& game, GuideMode guideMode) {
    game.state<GuideMode>() = guideMode;
    game.help.isSendGuide = guideMode == GuideMode::OnServer;
    game.help.isInit = !game.help.isSendGuide;

    Folder& documents = game.platform.documents();
    if (guideMode == GuideMode::OnDevice) {
        const auto saved = readSavedMarks(documents);
        game.help.guide = saved.value_or(uniformMarks(0, 0));
        if (!saved) save(game);
        return;
    }
    // The other two modes leave no marks on the device, so a later start with `OnDevice` begins
    // anew.
    documents.remove(guideFile);
    documents.remove(stepFile);
    if (guideMode == GuideMode::Off) game.help.guide = uniformMarks(1, finished);
}

void save(Game& game) {
    if (game.state<GuideMode>() == GuideMode::OnDevice)
        game.platform.documents().write(guideFile, toJson(game.help.guide).dump());
}

Form withGuide(Game& game, int chapter, Form command) {
    if (game.help.isOpen(chapter) && game.help.isSendGuide) {
        // Only the copy to be sent is marked. `guide` stays as it is until `closeChapter`, so a
        // failed command does not finish the chapter.
        game.help.tempGuide[chapter] = finished;
        command.set("Guide", toJson(game.help.tempGuide));
    }
    return command;
}

void closeChapter(Game& game, int chapter, Overlay overlay) {
    if (!game.help.isOpen(chapter)) return;
    game.help.guide[chapter] = finished;
    save(game);
    if (overlay == Overlay::Remove) removeHelp(game);
}

}  // namespace palace::help
