#include "platform/platform.h"

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <malloc.h>

#include "base/utf8.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/display/fonts.h"
#include "platform/display/pictures.h"
#include "platform/display/stage.h"
#include "platform/missing_assets.h"
#include "platform/net/http_client.h"
#include "platform/scene/scene_manager.h"
#include "platform/start_failure.h"
#include "platform/storage/folder.h"
#include "platform/storage/keyring.h"
#include "platform/storage/secure_storage.h"
#include "platform/store/store.h"
#include "platform/time/clock.h"
#include "platform/time/scheduler.h"
#include "platform/window/camera.h"
#include "platform/window/window.h"

namespace palace {
namespace {

/// Where the system keeps temporary files. Unlike the standard library's, this names a TMPDIR that is no folder
/// rather than throwing.
std::filesystem::path temporaryFolder() {
    const char* const chosen = std::getenv("TMPDIR");
    return chosen && *chosen ? chosen : "/tmp";
}

/// Fills an empty path with a fresh folder, and deletes that folder again.
class ScratchFolder {
public:
    explicit ScratchFolder(std::filesystem::path& path) {
        if (!path.empty()) return;
        const std::string folder = temporaryFolder().string();
        std::string pattern = folder + "/palace-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw StartFailure(
                fmt::format("無法在 {} 建立暫存資料夾：請檢查它的權限，或把 TMPDIR 設為另一個資料夾。", folder),
                fmt::format("No temporary folder could be made in {}: check its permissions, or set TMPDIR to another "
                            "folder.",
                            folder));
        }
        path = made_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        if (!made_.empty()) std::filesystem::remove_all(made_, ignored);
    }

private:
    std::filesystem::path made_;
};

std::shared_ptr<Keyring> chooseKeyring(const PlatformOptions& options) {
    if (!options.keyring) return nullptr;
    return options.keyringService ? options.keyringService : desktopKeyring();
}

}  // namespace

// Each part may use those above it.
struct Platform::Parts {
    explicit Parts(PlatformOptions chosen) : options(std::move(chosen)) {}

    void announce(Lifecycle event) {
        stage.dispatch([&] {
            for (std::size_t i = 0; i < lifecycleListeners.size(); ++i) lifecycleListeners[i](event);
        });
    }

    /// Each completion is an event of its own. On the virtual clock, time waits for the network.
    void deliverReplies() {
        for (bool delivered = true; delivered;) {
            if (!options.realClock) http.waitForAll();
            stage.dispatch([&] { delivered = http.poll(); });
        }
        stage.dispatch([&] { secureStorage.deliver(); });
    }

    /// Frames in real time, until the window closes or `time` has passed.
    void runFrames(std::optional<Millis> time, bool withInput) {
        using std::chrono::steady_clock;
        const auto frame = std::chrono::round<steady_clock::duration>(frameTime);
        const auto end = time ? std::optional{steady_clock::now() + *time} : std::nullopt;
        // The wait comes first in a frame, so that a frame that quits is the last, with no wait after it.
        for (auto next = steady_clock::now(); !quit && (!end || next < *end);) {
            std::this_thread::sleep_until(next);
            next = std::max(next + frame, steady_clock::now());
            if (window) window->pumpEvents(withInput);
            if (!options.realClock) clock.pass(frameTime);
            if (clock.isPaused() || quit) continue;
            stage.step(clock.running());
            deliverReplies();
            if (window) window->present();
        }
    }

    PlatformOptions options;
    ScratchFolder scratch{options.documentsDir};
    MissingAssets missing;
    Clock clock = options.realClock ? Clock::real() : Clock::simulated(options.wallClockStart);
    std::unique_ptr<Random> random = makeRandom(options.seed, options.seed);
    // Checked before anything is kept there, so that a folder that cannot be used is named as such.
    Folder documents{(prepareDataFolder(options.documentsDir), options.documentsDir)};
    Folder resources{options.packDir};
    SecureStorage secureStorage{documents, chooseKeyring(options), [this] { return clock.running(); }};
    Device device{documents, {options.platformName, options.simulator, options.windowed, options.screenKeyboard}};
    std::shared_ptr<Store> store = options.store ? options.store : makeDesktopStore();
    Audio audio{resources, missing, options.audio};
    HttpClient http{[this] { return clock.running(); }};
    Pictures pictures{options.packDir, options.documentsDir,
                      [this](const std::string& path) { missing.report(AssetKind::Image, path); }};
    Fonts fonts{[this](char32_t character) { missing.report(AssetKind::Glyph, utf8::encode({&character, 1})); }};
    Stage stage{pictures, fonts};
    SceneManager scenes{stage};
    Camera camera{stage};
    std::optional<Window> window;
    std::deque<std::function<void(Lifecycle)>> lifecycleListeners;
    bool quit = false;
};

Platform::Platform(PlatformOptions options) : parts_(std::make_unique<Parts>(std::move(options))) {
    // A picture is decoded into a block of megabytes and freed at once. Left to itself the allocator raises its
    // threshold to the largest such block, after which they come from the heap and keep it large.
    constexpr int ownMappingFrom = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    if (!parts_->options.windowed) return;
    parts_->window.emplace(stage(), parts_->options.title,
                           Window::Handlers{
                               .minimised = [this] { suspend(); },
                               .restored = [this] { resume(); },
                               .closed = [this] { quit(); },
                           });
}

Platform::~Platform() {
    stage().clear();
}

const PlatformOptions& Platform::options() const {
    return parts_->options;
}

Stage& Platform::stage() {
    return parts_->stage;
}

Input& Platform::input() {
    return stage().input();
}

SceneManager& Platform::scenes() {
    return parts_->scenes;
}

Audio& Platform::audio() {
    return parts_->audio;
}

HttpClient& Platform::http() {
    return parts_->http;
}

Folder& Platform::documents() {
    return parts_->documents;
}

Folder& Platform::resources() {
    return parts_->resources;
}

SecureStorage& Platform::secureStorage() {
    return parts_->secureStorage;
}

Device& Platform::device() {
    return parts_->device;
}

MissingAssets& Platform::missingAssets() {
    return parts_->missing;
}

Random& Platform::random() {
    return *parts_->random;
}

Store& Platform::store() {
    return *parts_->store;
}

const Calendar& Platform::calendar() const {
    return parts_->options.calendar;
}

Millis Platform::runningTime() const {
    return parts_->clock.running();
}

Seconds Platform::wallClock() const {
    return parts_->clock.wall();
}

void Platform::onLifecycle(std::function<void(Lifecycle)> listener) {
    parts_->lifecycleListeners.push_back(std::move(listener));
}

bool Platform::isSuspended() const {
    return parts_->clock.isPaused();
}

void Platform::suspend() {
    if (isSuspended()) return;
    input().cancelTouches();
    parts_->clock.pause();
    parts_->announce(Lifecycle::Suspend);
}

void Platform::resume() {
    if (!isSuspended()) return;
    parts_->clock.resume();
    stage().invalidate();
    parts_->announce(Lifecycle::Resume);
}

bool Platform::hasQuit() const {
    return parts_->quit;
}

void Platform::setTitle(const std::string& title) {
    if (parts_->window) parts_->window->setTitle(title);
}

void Platform::quit() {
    if (!std::exchange(parts_->quit, true)) parts_->announce(Lifecycle::Exit);
}

void Platform::run() {
    parts_->announce(Lifecycle::Start);
    parts_->runFrames(std::nullopt, true);
}

void Platform::runFor(Millis time) {
    parts_->runFrames(time, false);
}

std::size_t Platform::framesShown() const {
    return parts_->window ? parts_->window->framesShown() : 0;
}

void Platform::advance(Millis time) {
    if (isSuspended()) return parts_->clock.pass(time);
    stage().settle();
    parts_->deliverReplies();
    std::optional<Window>& window = parts_->window;
    for (Millis left = time; left > timeTolerance; left -= frameTime) {
        parts_->clock.pass(frameTime);
        stage().step(runningTime());
        parts_->deliverReplies();
        // A window shows every frame, as it would in real time, but takes no input of its own: a click, a lost focus
        // or a minimised window would make the run another.
        if (window) {
            window->pumpEvents(false);
            window->present();
        }
    }
}

bool Platform::saveScreenshot(const std::filesystem::path& file, double scale) {
    return parts_->camera.savePng(file, scale);
}

std::optional<std::string> Platform::captureJpeg(const Rect& region) {
    return parts_->camera.captureJpeg(region, parts_->pictures.scale());
}

Color Platform::colorAt(Point point) {
    return parts_->camera.colorAt(point);
}

std::size_t Platform::textureBytes() const {
    return parts_->camera.textureBytes() + (parts_->window ? parts_->window->textureBytes() : 0);
}

}  // namespace palace
