/*
 * Brings the state of a run out, as a screenshot file or as JSON records on standard output, one
 * to a line. `dump` begins with a record for the scene and follows it with one for each shown
 * object, while `stats` prints a single record. None of these verbs calls for time to pass.
 */
#include "base/json.h"
#include "platform/device/device.h"
#include "platform/scene/scene_manager.h"
#include "playtest/verbs.h"

namespace palace::playtest {

namespace {

void print(const Json& record) {
    fmt::print("{}\n", record.dump());
}

double tenths(double value) {
    // Keeps one decimal: 12.346 becomes 123.46, then 123, then 12.3.
    return std::round(value * 10) / 10;
}

}  // namespace

void shot(Session& session, Line& line) {
    // The scale has to be taken off the end before `rest` reads the file name.
    const double scale = line.trailingCount(1);
    const std::filesystem::path file = line.rest();
    // A bare file name has no parent, and then there is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!session.platform().saveScreenshot(file, scale)) fail("{} could not be written", file.string());
    // Reached only when the file was written, so a failed shot does not count as a picture for
    // `expect visited`.
    session.popups().picture(session.platform().stage());
}

void dump(Session& session, Line&) {
    print(Json::record({{"scene", session.platform().scenes().currentName()}}));
    for (const ShownObject& shown : session.platform().stage().shownObjects()) {
        print(Json::record({{"kind", shown.kind},
                            {"value", shown.value},
                            {"x", tenths(shown.box.x)},
                            {"y", tenths(shown.box.y)},
                            {"w", tenths(shown.box.width)},
                            {"h", tenths(shown.box.height)}}));
    }
}

void stats(Session& session, Line&) {
    Platform& platform = session.platform();
    const StageStats live = platform.stage().stats();
    print(Json::record({{"objects", live.objects},
                        {"timers", live.timers},
                        {"transitions", live.transitions},
                        {"textureBytes", platform.textureBytes()},
                        {"residentBytes", platform.device().residentBytes()},
                        {"peakBytes", platform.device().peakResidentBytes()},
                        {"clock", platform.wallClock()}}));
}

}  // namespace palace::playtest
