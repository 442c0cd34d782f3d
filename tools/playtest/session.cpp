/*
 * Owns the running application and plays script lines against it. A line goes through run(), which
 * looks up its verb, lets it act, and then checks the resulting screen for pop-ups, live controls
 * and missing pictures; include() feeds it the lines of files and folders. A relaunch replaces the
 * application, while the options, the wire, the store and the visited scenes stay with the
 * session.
 */
#include "playtest/session.h"

#include <cmath>
#include <fstream>

#include "base/digest.h"
#include "base/encoding.h"
#include "platform/display/pictures.h"
#include "platform/input/listeners.h"
#include "platform/missing_assets.h"
#include "platform/scene/scene_manager.h"
#include "platform/widgets/button.h"
#include "playtest/verbs.h"

namespace palace::playtest {

namespace fs = std::filesystem;

namespace {

constexpr Millis patience = 60s;

std::vector<fs::path> scriptsIn(const fs::path& folder) {
    std::vector<fs::path> scripts{fs::directory_iterator{folder}, fs::directory_iterator{}};
    std::erase_if(scripts, [](const fs::path& file) { return file.extension() != ".play"; });
    // directory_iterator promises no order, and the scripts of a folder share one session, so the
    // order matters.
    std::ranges::sort(scripts);
    return scripts;
}

void requireAllAssets(const MissingAssets& missing) {
    std::string names;
    for (const MissingAsset& asset : missing.all()) names += "\n  " + asset.describe();
    if (!names.empty()) fail("missing or broken:{}", names);
}

void collectButtonPictures(const Group& group, Pictures& pictures, std::set<std::string>& missing) {
    for (const Handle<>& child : group.children()) {
        // A hidden group is skipped with all that it holds.
        if (!child->isVisible()) continue;
        if (const auto* button = dynamic_cast<const Button*>(child.get())) {
            for (const std::string* face : {&button->normalImage(), &button->pressedImage()}) {
                if (!pictures.find(*face)->found()) missing.insert(*face);
            }
        }
        if (const Group* inner = child->asGroup()) collectButtonPictures(*inner, pictures, missing);
    }
}

/// A button loads its pressed picture only once it is pressed, so every shown one is asked for both of its pictures.
void requireButtonPictures(const Stage& stage) {
    std::set<std::string> missing;
    collectButtonPictures(stage.root(), stage.pictures(), missing);
    if (!missing.empty()) fail("a shown button lacks its pictures: {}", fmt::join(missing, ", "));
}

}  // namespace

void useTestRouteOffTheAppStore(Settings& settings) {
    // Only the App Store's builds have a route address of their own.
    if (settings.sdkid != Channel::AppStore) settings.testUrl = 1;
}

Session::Session(ApplicationOptions options)
    : options_(std::move(options)), wire_(options_.platform.seed), dice_(makeRandom(options_.platform.seed)) {
    useTestRouteOffTheAppStore(options_.settings);
    if (options_.platform.packDir.empty()) options_.platform.packDir = defaultPackDir();
    if (options_.platform.documentsDir.empty()) {
        // Named from secure random bytes and not from the seed, so that two runs with the same
        // seed do not share a folder.
        scratchDir_ = fs::temp_directory_path() / ("playtest-" + toHex(secureRandomBytes(8)));
        fs::create_directory(scratchDir_);
        options_.platform.documentsDir = scratchDir_;
    }
    if (!options_.platform.picturesDir) {
        picturesDir_ = fs::temp_directory_path() / ("playtest-pictures-" + toHex(secureRandomBytes(8)));
        fs::create_directory(picturesDir_);
        options_.platform.picturesDir = picturesDir_;
    }
    options_.platform.store = store_;
    options_.realm.seed = options_.platform.seed;
    options_.realm.passwordCost = 1;
    // Read afresh at each call, so startRolesAs() takes effect without a relaunch.
    options_.realm.roleStart = [this] { return roleStart_.load(); };
    launch();
}

Session::~Session() {
    // The application goes first, as it works in the folders removed below.
    application_.reset();
    std::error_code ignored;
    // Set only when the constructor made the folder; one that the caller named is left alone.
    // Errors are dropped, since a destructor must not throw.
    if (!scratchDir_.empty()) fs::remove_all(scratchDir_, ignored);
    if (!picturesDir_.empty()) fs::remove_all(picturesDir_, ignored);
}

void Session::launch() {
    application_ = std::make_unique<Application>(options_);
    // Set before the launch, so that the first request already passes through the wire.
    platform().http().setInterceptor([this](const HttpRequest& request) { return wire_.intercept(request); });
    application_->launch();
}

// Starts the game again as if the player had been away for that long: quit at 10:00:00 with 3600
// seconds, it comes back at 11:00:00. The scenes and the clock are read while the old application
// still exists, and that one is destroyed before its successor is built.
void Session::relaunch(Seconds away) {
    visited();
    platform().quit();
    options_.platform.wallClockStart = platform().wallClock() + away;
    application_.reset();
    launch();
}

void Session::relaunchOn(Channel channel) {
    options_.settings.sdkid = channel;
    useTestRouteOffTheAppStore(options_.settings);
    relaunch();
}

void Session::run(std::string_view text) {
    Line line{text};
    // The test for an empty line comes first, because text without a word gives no valid index for
    // the second test.
    if (line.atEnd() || text[text.find_first_not_of(" \t")] == '#') return;
    const std::string name = line.word();
    const auto verb = verbs().find(name);
    if (verb == verbs().end()) fail("there is no verb \"{}\"", name);
    verb->second(*this, line);
    // Known only after the verb has taken its words, so by then the verb has already acted.
    if (!line.atEnd()) fail("\"{}\" is left over", line.rest());
    // A showcase, a login or a launch opens what it opens on its own; every other box was reached by the player.
    const bool isReached = name != "enter" && name != "login" && name != "relaunch" && name != "channel";
    // Until a script file has set a position, as with lines typed in, the text itself tells where
    // a box came from.
    const std::string& where = where_.empty() ? std::string{text} : where_;
    popups_.look(platform().stage(), where, isReached);
    popups_.lookForLiveControls(platform().stage(), where);
    requireAllAssets(platform().missingAssets());
    requireButtonPictures(platform().stage());
}

void Session::include(const fs::path& path) {
    // Relative to the folder of the including script: "b/c.play" named in "suite/a.play" is
    // "suite/b/c.play". An absolute path replaces the folder.
    const fs::path script = scriptDir_ / path;
    const fs::path outer = std::exchange(scriptDir_, script.parent_path());
    if (fs::is_directory(script)) {
        // Made absolute, or the join above would add the folder twice: "x/suite/a.play" included
        // from "x" would become "x/x/suite/a.play".
        for (const fs::path& each : scriptsIn(script)) include(fs::absolute(each));
    } else {
        std::ifstream file{script};
        if (!file) fail("{} cannot be read", script.string());
        int number = 1;
        for (std::string text; std::getline(file, text); ++number) {
            try {
                where_ = fmt::format("{}:{}", (script.parent_path().filename() / script.filename()).string(), number);
                run(text);
            } catch (const std::exception& error) {
                // Each enclosing script adds its own position in front, so a nested failure reads
                // from the outermost file to the innermost.
                fail("{}:{}: {}\n{}", script.string(), number, text, error.what());
            }
        }
    }
    scriptDir_ = outer;
}

// Gives false after 60 seconds of waiting and does not fail by itself, so a caller that depends on
// the condition must test the result. The condition is tried once more at the limit before giving
// up.
bool Session::waitUntil(const std::function<bool()>& condition) {
    wait(0ms);
    for (Millis waited{0}; !condition(); waited += frameTime) {
        if (waited >= patience) return false;
        wait(frameTime);
    }
    return true;
}

void Session::tap(Point position) {
    platform().input().tap(position);
    wait(0ms);
}

void Session::drag(Point from, Point to, Millis time) {
    Input& input = platform().input();
    // At least two moves, however short the time: a drag of 0 ms still passes the halfway point
    // and then the end.
    const int steps = std::max(2, static_cast<int>(std::ceil(time / frameTime)));
    input.touch(TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        input.touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(step) / steps));
        wait(frameTime);
    }
    input.touch(TouchPhase::Ended, to);
    wait(0ms);
}

std::vector<ShownObject> Session::find(std::string_view kind, std::string_view part) {
    // "image" also finds sprites, and any other kind also finds fields. An empty part matches
    // every value.
    const std::string_view twin = kind == "image" ? "sprite" : "field";
    auto shown = platform().stage().shownObjects();
    std::erase_if(shown, [&](const ShownObject& object) {
        return (object.kind != kind && object.kind != twin) || object.value.find(part) == std::string::npos;
    });
    return shown;
}

const DisplayObject* Session::controlAt(Point position) {
    const auto takers = platform().input().listenersAt(position);
    if (takers.empty()) return nullptr;
    const Listeners& listeners = *takers.front()->listeners();
    // Only the front taker counts: if it handles neither touches nor taps, the answer is null even
    // when a live control lies beneath it.
    return listeners.of<TouchEvent>().empty() && listeners.of<TapEvent>().empty() ? nullptr : takers.front().get();
}

// Adds the current application's scenes to those of earlier launches, which is why relaunch()
// calls it before letting the application go.
std::set<std::string>& Session::visited() {
    const auto& scenes = platform().scenes().visitedNames();
    visited_.insert(scenes.begin(), scenes.end());
    return visited_;
}

}  // namespace palace::playtest
